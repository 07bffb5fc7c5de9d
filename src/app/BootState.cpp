/*
 * Prepares the game's data and first frames, then hands control to the loading state with the
 * download state as its target. Enter waits for GamePrepare to finish before it touches the state
 * machine. It uses the game, its managers and mgr without null checks, so all of them must exist
 * by then.
 */
#include "app/BootState.h"

#include "app/App.h"
#include "app/DownLoadStateParam.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "screens/activity/LoadingStateParam.h"
#include "app/UIDebugger.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameFact.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GuiAssetRegister.h"
#include "scene/LogicSceneMgr.h"

#include "engine/core/Log.h"

BootState::BootState() : GameState(GameStateID::ST_BOOT) {}

engine::Task<void> BootState::Enter(std::shared_ptr<GameStateParam>) {
    engine::Log::Info("Boot State Begin...");
    co_await GamePrepare();
    Game* game = App::Game();
    game->LogicSceneMgr()->SetOpMgr(nullptr);
    // The download state is queued with its parameter before the switch, so it is already waiting
    // when loading starts.
    mgr->PushWaitingState(GameStateID::ST_DOWNLOAD, std::make_shared<DownLoadStateParam>());
    mgr->SwitchTo(GameStateID::ST_LOADING,
                  std::make_shared<LoadingStateParam>("loading", GameStateID::ST_DOWNLOAD, true));
    game->GUIFrameMgr()->Active(GUIFrameID::loginFrame);
}

engine::Task<void> BootState::GamePrepare() {
    engine::Log::Info("Boot state, GamePrepare ");
    UIDebugger::UpdateUIDebugString("preparing", 1);
    // The tables are read for the region the game set at start.
    Game* game = App::Game();
    App::StringResCtrl()->InitStringConfByJson(game->GameRegion());
    game->GDHolder()->InitGameConfigWithLocalData(game->GameRegion());
    // Texts, tables and asset registration come before the frames are built.
    RegisterGuiAssets();
    co_await GUIFrameFact::BuildUndeadGUI();
    GUIFrameFact::BuildBundleGUI();
    co_await GUIFrameFact::BuildGlobalUI();
}

void BootState::RegisterGuiAssets() { GuiAssetRegister::RegisterGuiFrameCommonAssetes(); }
