#pragma once
// A small application around the player data service for model tests: the
// game root with its registry, state machine and screen manager, a clock at a
// fixed server time, the recording UI services and the counting save.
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
#include "model/DataSysUser.h"
#include "online/IAPMgr.h"
#include "save/SaveLoadMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ModelTestApp : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `id` the active state (5 airport, 7 world map, 3 login, ...).
    void EnterState(int id);
    Game& game() { return *App::Game(); }
    DataSysUser& user() { return *user_; }
    PBViewCompany& company() { return *user_->viewUser->myCompany; }
    // Count of recorded UI items of a kind, and whether a toast with this text was shown.
    static int Shown(const std::string& kind);
    static bool Toasted(const std::string& text);
    static int Saves() { return SaveLoadMgr::SaveUserDataCount(); }
    // Forgets what was shown, played and saved so far.
    static void ClearRecords();

    std::shared_ptr<DataSysUser> user_;
};
