#pragma once
// The model test application with the shipped design data loaded, a seeded
// random source and the analytics, attribution, bridge and advert records cleared.
#include "support/ModelTestApp.h"

#include "engine/core/Random.h"
#include "gui/GUIFrameID.h"
#include "online/AdsMgr.h"
#include "online/AttributionUtil.h"
#include "online/EventRecorder.h"
#include "online/JavaBridge.h"

#include <string>
#include <vector>

class ProgressTestApp : public ModelTestApp {
protected:
    void SetUp() override {
        ModelTestApp::SetUp();
        game().GDHolder()->InitGameConfigWithLocalData();
        for (int id : {GUIFrameID::LevelPreviewFrame, GUIFrameID::TaskFrame, GUIFrameID::RouteFrame})
            game().GUIFrameMgr()->RegisterFrame(id);
        engine::Random::Shared().Seed(20260517);
        EventRecorder::Reset();
        AttributionUtil::Reset();
        JavaBridge::Reset();
    }
    // A route of the company, with its flights, as a new route gets them.
    std::shared_ptr<PBRoute> AddRoute(int32_t type);
    // The placement of the last rewarded advert asked for ("" when none was).
    static std::string LastAdvertAsked() {
        const auto* e = EventRecorder::Last("clickAdShow");
        if (!e) return "";
        for (const auto& [k, v] : e->props)
            if (k == "adPosition") return std::get<std::string>(v);
        return "";
    }
    static std::vector<std::string> Attributed() { return EventRecorder::Names("attribution", "event"); }
    static std::vector<std::string> Tracked() { return EventRecorder::Names("analytics", "track"); }
    static std::vector<std::string> FbEvents() {
        std::vector<std::string> out;
        for (const auto& c : JavaBridge::Sent())
            if (c.function == "fbEvt") out.push_back(c.map.at("event"));
        return out;
    }
};
