#pragma once
// A small application around the player data service for model tests: the
// game root with its registry, state machine and screen manager, a clock at a
// fixed server time, an engine with a "UI Root" for the UI services (with a
// marquee band and a probe that counts resource-bar refreshes) and the
// counting save.
#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameState.h"
#include "app/GameStateMgr.h"
#include "assets/SoundControl.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "support/PlayerAccess.h"
#include "online/IAPMgr.h"
#include "save/SaveLoadMgr.h"
#include "support/UITestUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/VirtualTimeSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class DataSysUser;

class ModelTestApp : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `id` the active state (5 airport, 7 world map, 3 login, ...).
    void EnterState(int id);
    Game& game() { return *App::Game(); }
    // The player data service; a test that calls its operations includes its header.
    DataSysUser& user() { return *user_; }
    // What a test that only reads the player's state needs, without the service's header.
    UserLookup lookup() { return UserLookup(*user_); }
    testplayer::Fields fields() { return testplayer::FieldsOf(*user_); }
    PBViewUser& record();
    PBViewCompany& company();
    // What the UI shows since the last ClearRecords: "toast" (toasts made), "scrollMsg"
    // (notices on the marquee), "resbarResource" (resource-bar refreshes), or a dialog
    // template's name (open dialogs of it).
    static int Shown(const std::string& kind);
    static bool Toasted(const std::string& text);
    // Whether the stored reward flight was played since the last call; stores a new one.
    static bool PlayedPendingVfx();
    static int Saves() { return SaveLoadMgr::SaveUserDataCount(); }
    // Steps the engine (end-of-frame removals, tweens, delayed calls).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Current()->Step();
    }
    // Forgets what was shown, played and saved so far.
    static void ClearRecords();
    // Forgets only what the UI showed.
    static void ClearUI();

    std::shared_ptr<DataSysUser> user_;
    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
};
