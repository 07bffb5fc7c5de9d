/*
 * Builds, starts, steps and shuts down the managers in a fixed order. The constructor makes those
 * that need no running state, Start adds the state, scene and purchase managers and then enters
 * the boot state through InitState. Update follows the pointers made by Start without checking
 * them, so Start must have run first.
 */
#include "app/Game.h"

#include "app/App.h"
#include "app/AppStepTrace.h"
#include "app/BootStateParam.h"
#include "app/EventMgr.h"
#include "app/GameStateFactory.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysMgr.h"
#include "online/IAPMgr.h"
#include "online/ThirdPartyLoginMgr.h"
#include "scene/LogicSceneMgr.h"

#include "engine/core/Time.h"

Game::Game() {
    bOfflineMode = true;
    App::Step("GUIFrameMgr()");
    guiFrameMgr = std::make_unique<::GUIFrameMgr>();
    App::Step("DataSysMgr()");
    dataControl = std::make_unique<::DataSysMgr>();
    App::Step("GameDesignHolder()");
    gameDesignHolder = std::make_unique<::GameDesignHolder>();
    App::Step("NewbieGuideMgr()");
    newbieGuildMgr = std::make_unique<::NewbieGuideMgr>();
    // The lambda keeps a plain pointer to the guide manager, so it must not be called once that
    // manager is gone.
    gameDesignHolder->InitNBG = [guide = newbieGuildMgr.get()](int32_t gid,
                                                               const GameDesignHolder::List<GuideDetailConf>& steps) {
        guide->InitNBG(gid, steps);
    };
    App::Step("EventMgr()");
    eventMgr = std::make_unique<::EventMgr>();
}

// Defaulted here, where the included headers make the manager types complete, as unique_ptr needs
// to delete them.
Game::~Game() = default;

void Game::Start() {
    bIAPEnabled = true;
    gameRegion = GameRegions::hkAndTaiwan;
    gameChannel = static_cast<int>(ThirdPartyLoginMgr::PackageChannel::gp);
    App::Step("GameStateMgr.Start");
    gameStMgr = std::make_unique<::GameStateMgr>();
    gameStMgr->Start();
    App::Step("LogicSceneMgr.Start");
    logicSceneMgr = std::make_unique<::LogicSceneMgr>();
    logicSceneMgr->Start();
    App::Step("GUIFrameMgr.Start");
    guiFrameMgr->Start();
    App::Step("DataSysMgr.Start");
    dataControl->Start();
    App::Step("IAPMgr()");
    purchaseMgr = std::make_unique<::IAPMgr>();
    // Comes last, so the first state finds the managers already created and started.
    InitState();
}

void Game::InitState() {
    App::Step("GameStateFactory.Build");
    // The factory fills the state manager before the first switch asks it for a state.
    GameStateFactory::Build(*gameStMgr);
    App::Step("SwitchTo(ST_BOOT)");
    gameStMgr->SwitchTo(GameStateID::ST_BOOT, std::make_shared<BootStateParam>());
}

void Game::Update() {
    const AppStepTrace step;
    step("GUIFrameMgr.Update");
    guiFrameMgr->Update();
    step("GameStateMgr.Update");
    gameStMgr->Update();
    step("LogicSceneMgr.Update");
    logicSceneMgr->Update();
    step("DataSysMgr.Update");
    dataControl->Update();
    step("EventMgr.Update");
    // Events sent without delay by the GUI, states, scenes or data systems above go out in this
    // same frame; those sent by the guide or purchase manager below wait for the next.
    eventMgr->Update(engine::Time::deltaTime);
    step("NewbieGuideMgr.Update");
    newbieGuildMgr->Update();
    if (bIAPEnabled) {
        step("IAPMgr.Update");
        purchaseMgr->Update();
    }
}

void Game::LateUpdate() {
    App::Step("LogicSceneMgr.LateUpdate");
    if (logicSceneMgr) logicSceneMgr->LateUpdate();
}

// The checks allow a call before Start has made all managers. The objects themselves stay until
// the Game is destroyed.
void Game::ShutDown() {
    if (gameStMgr) gameStMgr->ShutDown();
    if (logicSceneMgr) logicSceneMgr->ShutDown();
    if (guiFrameMgr) guiFrameMgr->Shutdown();
    if (dataControl) dataControl->Shutdown();
    if (eventMgr) eventMgr->Shutdown();
}
