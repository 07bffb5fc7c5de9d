/*
 * Runs the developer shortcuts, which change the current user's data without the usual play. A
 * table ties each plain message to a method, and the same table serves registering and
 * unregistering; the city click is handled apart because it carries a number. Most shortcuts fetch
 * the user, leave if there is none, make one change and tell the result by a toast or by asking
 * the view to redraw. The view is reached by operation name through CallWapperFunction, so those
 * strings must match the ones DebugToolWrapper exposes.
 */
#include "screens/activity/DebugToolFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/HttpSender.h"

DebugToolFrame::DebugToolFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    Instance = this;
}

DebugToolFrame::~DebugToolFrame() {
    // A newer frame may already have taken Instance, and then it must stay.
    if (Instance == this) Instance = nullptr;
}

namespace {
// Joins a message name to a method without parameters, so a new shortcut of that kind needs one
// line in the table and no other registration code.
struct Entry {
    const char* msg;
    void (DebugToolFrame::*op)();
};
const Entry kPlain[] = {
    {"CloseDebugToolMsg", &DebugToolFrame::HandleCloseMsg},
    {"DebugAddMoneyMsg", &DebugToolFrame::HandleChangeMoneyMsg},
    {"DebugAddDiamondMsg", &DebugToolFrame::DebugAddDiamondMsg},
    {"DebugUpgradeMsg", &DebugToolFrame::DebugUpgradeMsg},
    {"DebugAddRouteMsg", &DebugToolFrame::DebugAddRouteMsg},
    {"DebugAddPilotMsg", &DebugToolFrame::DebugAddPilotMsg},
    {"DebugAddHostressMsg", &DebugToolFrame::DebugAddHostressMsg},
    {"DebugAddFood1Msg", &DebugToolFrame::DebugAddFood1Msg},
    {"DebugAddFood2Msg", &DebugToolFrame::DebugAddFood2Msg},
    {"DebugAddFood3Msg", &DebugToolFrame::DebugAddFood3Msg},
    {"DebugAClearIAPMsg", &DebugToolFrame::DebugAClearIAPMsg},
    {"DebugNoAdMsg", &DebugToolFrame::DebugNoAdMsg},
    {"DebugVIPMsg", &DebugToolFrame::DebugVIPMsg},
    {"DebugAddLotteryTicketMsg", &DebugToolFrame::DebugAddLotteryTicketMsg},
};
}  // namespace

void DebugToolFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    for (const Entry& e : kPlain) {
        const auto op = e.op;
        mgr->RegisterHandler(SysUtil::StringToHash(e.msg), Handler(e.msg, [this, op](GUIMsg&) {
                                 // Whether the frame is active is tested when the message arrives,
                                 // not when the handler is registered.
                                 if (IsActive()) (this->*op)();
                             }));
    }
    // The route type travels in the message's _int, so a message of another class is ignored.
    mgr->RegisterHandler(SysUtil::StringToHash("ClickCityItemMsg"), Handler("ClickCityItemMsg", [this](GUIMsg& m) {
                             if (auto* q = dynamic_cast<QuickParamMsg*>(&m); q && IsActive()) ClickCityItemMsg(q->_int);
                         }));
}

void DebugToolFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    for (const Entry& e : kPlain) mgr->UnRegisterHandler(SysUtil::StringToHash(e.msg), Handler(e.msg, [](GUIMsg&) {}));
    mgr->UnRegisterHandler(SysUtil::StringToHash("ClickCityItemMsg"), Handler("ClickCityItemMsg", [](GUIMsg&) {}));
}

void DebugToolFrame::HandleCloseMsg() {
    if (GUIFrameMgr* mgr = Owner()) mgr->DeActive(GUIFrameID::DebugTool);
}

void DebugToolFrame::HandleChangeMoneyMsg() {
    if (auto user = CurrentUserDataSys()) user->TryAddMoney(100000, GameConfig::CoinWay::cw_debug);
}

void DebugToolFrame::DebugAddDiamondMsg() {
    if (auto user = CurrentUserDataSys()) user->TryAddMana(10000, GameConfig::ManaWay::mw_debug);
}

void DebugToolFrame::DebugUpgradeMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const PBViewCompany& company = *user->viewUser->myCompany;
    // The level after the raise is what gets compared. With a maximum of 50, level 49 may still
    // rise, while level 50 would need 51 and gets the toast.
    if (GameDesignHolder::Current().GetMaxCompanyLevel() < company.currentLevel + 1) {
        UIUtil::ShowToast("已达最高等级");
        return;
    }
    user->RaiseCompanyLevel();
}

void DebugToolFrame::DebugAddRouteMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    auto next = user->GetNextRouteConfig();
    // A next route that exists in the design but is not open is treated like having no route left.
    if (!next || !next->bOpen) {
        UIUtil::ShowToast("所有航线均开通");
        return;
    }
    user->CompleteNewRoute(next->id);
    // The city list is built from the user's routes, so it has to be rebuilt after one is added.
    CallWapperFunction("RefreshCities");
}

// Looks for a new employee from quality 2 down to 0 and stops at the first one found, so a lower
// quality is used only when the higher ones give nobody. The callers pass 0 for a pilot and 1 for
// a hostess.
void DebugToolFrame::AddCrew(int32_t kind) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    std::shared_ptr<PeopleConfig> person;
    for (int32_t quality = 2; quality >= 0 && !person; --quality)
        person = user->GetRandomNewEmployee(kind, quality, true, true);
    if (!person) {
        UIUtil::ShowToast("没有新员工了");
        return;
    }
    user->AddNewEmployee(person->id);
    // The greeting is optional: without a line for this type the employee has still been added.
    if (auto line = GameDesignHolder::Current().GetRandomNPCDialog(person->type, 1))
        UIUtil::ShowNPCDialog(StringResMgr::Current().GetMutiText(line->text), person->id, nullptr, 0, true);
}

void DebugToolFrame::DebugAddPilotMsg() { AddCrew(0); }

void DebugToolFrame::DebugAddHostressMsg() {
    CallWapperFunction("OnInputMoney");
    AddCrew(1);
}

void DebugToolFrame::AddFood(int32_t category) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    // Completes one food per call, the first in the table that fits. Empty entries, other
    // categories, city specials and foods already researched are passed over, and the toast is
    // reached only when nothing fits.
    for (const auto& [id, food] : GameDesignHolder::Current().GetAllFoods()) {
        if (!food || food->category != category || food->IsCitySpeical() || user->IsFoodResearched(food->id)) continue;
        user->CompleteFoodResearch(food->id);
        return;
    }
    UIUtil::ShowToast("没有更多的食物");
}

void DebugToolFrame::DebugAClearIAPMsg() {
    if (auto user = CurrentUserDataSys()) user->ClearPurchases();
    UIUtil::ShowToast("已清除购买记录");
    CallWapperFunction("RefreshStatus");
}

void DebugToolFrame::DebugNoAdMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    // Read before the change, so the toast names the state the switch is going to and
    // SetSkipAdvert gets the opposite of the old value.
    const bool skip = user->viewUser->bSkipAdv;
    UIUtil::ShowToast(skip ? "已关闭免广告" : "已激活免广告");
    user->SetSkipAdvert(!skip);
    CallWapperFunction("RefreshStatus");
}

void DebugToolFrame::DebugVIPMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const int32_t vip = user->viewUser->VipLevel;
    UIUtil::ShowToast(vip != 0 ? "已关闭vip" : "已激活vip");
    // Works as a switch between 0 and 1: a user at level 3 drops to 0, and the next press gives 1,
    // not 3.
    user->SetVipLevel(vip != 0 ? 0 : 1);
    CallWapperFunction("RefreshStatus");
}

void DebugToolFrame::DebugAddLotteryTicketMsg() {
    UIUtil::ShowToast("操作成功");
    // This shortcut goes through HttpSender and touches no user data here.
    HttpSender::AddCommersialParam(2, 1, 100);
}

void DebugToolFrame::ClickCityItemMsg(int32_t routeType) {
    auto user = CurrentUserDataSys();
    auto route = user ? user->GetRoute(routeType) : nullptr;
    if (!route) return;
    auto cfg = route->Cfg();
    const int32_t k = route->GetCitySpotLevel();
    // Both limits are tested before k is used as an index, so threshold is read only below its
    // size and at 3 at most. With thresholds 10, 30, 60 and 100, a k of 1 sets the exploration to
    // 30.
    if (!cfg || k > 3 || k >= static_cast<int32_t>(cfg->threshold.size())) {
        UIUtil::ShowToast("已达最高等级");
        return;
    }
    user->SetRouteExploration(*route, cfg->threshold[static_cast<std::size_t>(k)]);
    CallWapperFunction("RefreshCities");
}
