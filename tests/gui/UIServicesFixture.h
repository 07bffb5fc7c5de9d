/*
 * Gives each UI service test a fresh world, so that dialogs, pauses and input left by one test
 * cannot reach the next. SetUp builds on GuiTest: it copies the templates in, drops cached ones,
 * installs a new clock and state manager, and only then resets the static UIUtil state. TearDown
 * clears the UI before the base fixture goes away. Tests then use clock() and EnterState() to set
 * the conditions the dialogs react to.
 */
#pragma once
// The screen framework's fixture with the shipped templates of the UI
// services, a game clock, a state machine and a "UI Root".
#include "GuiFixture.h"

#include "app/Clock.h"
#include "app/GameState.h"
#include "app/GameStateMgr.h"
#include "gui/UIUtil.h"
#include "support/UITestUtil.h"

#include "engine/ui/UICamera.h"

class UIServicesTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        UITestUtil::CopyContent(*fs, "/content",
                                {"UI/commonDlg",           "UI/commonCostDlg",      "UI/maidDlg",
                                 "UI/coutingDownDlg",      "UI/offlineBenefitsDlg", "UI/newRouteDoneDlg",
                                 "UI/mana2CoinDlg",        "UI/adv2CoinDlg",        "UI/adv2ManaDlg",
                                 "UI/doubleGetDlg",        "UI/adv2PromotionDlg",   "UI/adv2RecoverFatigueDlg",
                                 "UI/adv2SaveTimeCardDlg", "UI/adv2RaisePriceDlg",  "UI/harvestFoodProdctionDlg",
                                 "UI/speedUpDlg",          "UI/flightEventDlg",     "UI/skipAdDlg",
                                 "UI/networking",          "UI/purchasing",         "UI/ToastUI",
                                 "UI/CompleteToastUI",     "UI/sideMsgPanel",       "UI/sideMsgItem",
                                 "UI/scrollScreenMsg",     "Vfx/UI/fx_fly_coin 1",  "Vfx/UI/fx_fly_mana 1"});
        // Template and asset caches outlive a single test, so they are emptied before anything
        // here can load a dialog.
        engine::TemplateLibrary::ClearCache();
        engine::AssetCatalogue::Current().Reset();
        App::Instance()->clock = std::make_unique<Clock>();
        App::Game()->gameStMgr = std::make_unique<GameStateMgr>();
        UITestUtil::EnsureUIRoot();
        UIUtil::ResetState();
        engine::UICamera::ResetInput();
    }
    void TearDown() override {
        UITestUtil::ResetUI();
        engine::UICamera::ResetInput();
        GuiTest::TearDown();
    }
    Clock& clock() { return *App::TimeClock(); }
    void EnterState(int id) {
        auto& mgr = *App::Game()->GameStateMgr();
        // A state the test registered itself under this id is kept; a plain GameState fills in
        // only when there is none.
        if (!mgr.GetState(id)) mgr.Register(std::make_unique<GameState>(id));
        mgr.SwitchTo(id, nullptr);
    }
};

// The static services themselves.
class UIUtilTest : public UIServicesTest {};
