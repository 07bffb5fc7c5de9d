#pragma once
// The world map with what the small games reach: the advert manager (for
// their interstitials and doubling adverts) and a sound control whose plays
// the tests read.
#include "support/WorldMapTestApp.h"

#include "assets/SoundControl.h"
#include "online/AdsMgr.h"

#include <string>

class MiniGameTestApp : public WorldMapTestApp {
protected:
    void SetUp() override {
        WorldMapTestApp::SetUp();
        AdsMgr::Create();
        if (!App::Instance()->soundMgr) App::Instance()->soundMgr = std::make_unique<SoundControl>();
    }
    void TearDown() override {
        AdsMgr::Destroy();
        WorldMapTestApp::TearDown();
    }
    // How often a sound was played.
    static int Heard(const std::string& clip) {
        int n = 0;
        for (const auto& e : App::SndMgr()->Played()) n += e == clip;
        return n;
    }
};
