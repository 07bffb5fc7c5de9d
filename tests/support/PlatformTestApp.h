#pragma once
// The model test application on an engine, with the bridge on its scene
// object, the desktop phone behind it, the advert network, the mediation glue
// and the purchase catalogue: frames play the adverts and deliver the store's
// answers as a phone would. Settings go to a fresh configuration per test.
#include "support/ProgressTestApp.h"

#include "engine/core/Config.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/VirtualTimeSource.h"
#include "online/AdMediationMgr.h"
#include "online/AdsMgr.h"
#include "online/IAPMgr.h"
#include "online/JavaBridge.h"
#include "platform/AdNetwork.h"
#include "platform/AndroidSide.h"

#include <memory>
#include <string>

class PlatformTestApp : public ProgressTestApp {
protected:
    void SetUp() override {
        engine::Time::Reset();
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2026, 5, 17, 9, 30, 0, 0, engine::DateTimeKind::Utc));
        eng = std::make_unique<engine::Engine>(source);
        config = std::make_shared<engine::Config>();
        engine::Config::SetCurrent(config);
        platform::AndroidSide::Shared().Reset();
        AdMediationMgr::Reset();
        ProgressTestApp::SetUp();
        JavaBridge::Create();
        game().PurchaseMgr()->Initialize();
        Play(0.5f);  // the network starts and the first adverts begin loading
        ClearRecords();
    }
    void TearDown() override {
        ProgressTestApp::TearDown();
        eng.reset();
        platform::AndroidSide::Shared().Reset();
        engine::Config::SetCurrent(nullptr);
    }
    // Engine frames of 1/60 s for `seconds`: the bridge delivers, the glue steps the network.
    void Play(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            eng->Step();
            AdMediationMgr::Instance()->Update();
        }
    }
    void Set(const std::string& key, const std::string& value) { config->Set(key, value); }
    AdsMgr& ads() { return *AdsMgr::instance; }
    IAPMgr& iap() { return *game().PurchaseMgr(); }

    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<engine::Config> config;
};
