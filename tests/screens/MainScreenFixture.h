#pragma once
// The main screen, the resource bar and the shop on their shipped templates,
// over a new company, with the guide switched off as `--guide off` has it.
#include "gui/GuideFixture.h"

#include "app/BuildState.h"
#include "model/DataSysID.h"
#include "gui/GUIFrameMgr.h"
#include "online/IAPMgr.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/ResBar.h"
#include "screens/main/ResBarFrame.h"
#include "screens/main/ShopFrame.h"

#include "engine/core/Time.h"

class MainScreenTest : public GuideTest {
protected:
    void SetUp() override;
    void TearDown() override {
        BuildState::bPendingShowOfflineBenefits(false);
        MainUIFrame::bShowSpecialGroup = false;
        GuideTest::TearDown();
    }
    // The player data service; a test that calls its operations includes its header.
    DataSysUser& User() { return testplayer::Service(); }
    UserLookup Lookup() { return testplayer::Lookup(); }
    testplayer::Fields Fields() { return testplayer::FieldsOf(testplayer::Service()); }
    PBViewCompany& Company() { return testplayer::Company(); }
    void OpenAirport() {
        Gui().Active(GUIFrameID::ResBar);
        Gui().Active(GUIFrameID::MainUIFrame);
        Pump(3);
    }
    bool IsOpen(int id) { return Gui().IsActive(id); }
    engine::GameObject* At(const std::string& path) { return UITestUtil::UIRootObject()->Find(path); }
    // A tap a finger makes: press, a frame, release, then time enough for the next tap.
    engine::GameObject* TapAt(const std::string& path) {
        engine::GameObject* hit = engine::UICamera::TapObject(At(path));
        Pump();
        Wait(0.5f);
        return hit;
    }
    // Two taps as fast as a finger makes them.
    void DoubleTap(const std::string& path) {
        engine::UICamera::TapObject(At(path));
        Pump();
        engine::UICamera::TapObject(At(path));
        Pump(2);
    }
    void Wait(float seconds) {
        const float until = engine::Time::realtimeSinceStartup + seconds;
        while (engine::Time::realtimeSinceStartup < until) Pump();
    }
    std::string Label(const std::string& path) {
        engine::GameObject* o = At(path);
        auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->text() : std::string("<no label>");
    }
};
