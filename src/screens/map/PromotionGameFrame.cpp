/*
 * Handles the price and the closing of the promotion game, while the view runs the promotion
 * itself. The price is fixed on activation, and StartPromotionMsg takes the money before the view
 * is told to start. The close message and the view's finished result both end in CloseSelf, which
 * deactivates the frame and has CityDetailFrame refresh its percentage.
 */
#include "screens/map/PromotionGameFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "screens/map/CityDetailFrame.h"

namespace {
const char* const kMsgs[] = {"StartPromotionMsg", "ClosePromotionMsg"};

void CloseSelf() {
    Game* g = App::Game();
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(GUIFrameID::PromotionGameFrame);
    if (CityDetailFrame::Instance) CityDetailFrame::Instance->RefreshPercent();
}
}  // namespace

PromotionGameFrame::PromotionGameFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

PromotionGameFrame::~PromotionGameFrame() {
    if (Instance == this) Instance = nullptr;
}

void PromotionGameFrame::OnActivated() {
    GUIFrame::OnActivated();
    auto user = CurrentUserDataSys();
    // The price is twice the common income, so an income of 150 costs 300, and it is 0 without a
    // user. It must be set before Init, where the view reads it for its label.
    cost = user ? 2 * user->CalcCityMoveCommonIncome() : 0;
    CallWapperFunction("Init");
}

void PromotionGameFrame::DeActive() {
    GUIFrame::DeActive();
    if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
}

void PromotionGameFrame::ShowResult() { CloseSelf(); }

void PromotionGameFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg&) {
        // With only two names registered, whatever is not the start message closes the screen. A
        // new name in kMsgs would need its own branch here.
        if (n == "StartPromotionMsg") StartMsg();
        else CloseMsg();
    });
}

void PromotionGameFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void PromotionGameFrame::StartMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    // When the money is short, nothing is taken and the screen stays open with its start button.
    if (!user->CheckEnoughMoney(cost)) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("sys_hint_notEnoughCoin"));
        return;
    }
    user->TryUseMoney(cost, GameConfig::CoinCostWay::ccw_other, false);
    CallWapperFunction("StartPromotion");
}

void PromotionGameFrame::CloseMsg() { CloseSelf(); }
