/*
 * Runs the route detail screen. Button messages arrive through one table, Dispatch hands them to a
 * handler or straight to the view, and handlers change the player's data before calling the view
 * by operation name. myRoute is the state they share and must be set before the screen opens.
 * Active sets defaults, builds the view and subscribes to flight and cash changes; DeActive and
 * the destructor undo the subscriptions, and SwitchRoute renews them around a change of route.
 * Choices such as flight adjustments stay in the frame between messages.
 */
#include "screens/routes/RouteDetailFrame.h"

#include "screens/ScreenNotices.h"
#include "app/App.h"
#include "app/Game.h"
#include "gui/GameStates.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "online/AdsMgr.h"
#include "save/SaveLoadMgr.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/routes/RouteFrame.h"

#include <algorithm>

namespace {
// The table is used for both registering and unregistering. A message missing here would not reach
// Dispatch even if it had a branch there.
const char* const kMsgs[] = {"CloseRouteDetailMsg",
                             "AddNewFlightMsg",
                             "ClickFlightMsg",
                             "CheckCityDetailMsg",
                             "SelectConfigChildObjectMsg",
                             "UpgradeConfigChildObjMsg",
                             "UpgradeConfigChildObjFreeMsg",
                             "ChangeRouteFoodMsg",
                             "PrevRouteDetailMsg",
                             "NextRouteDetailMsg",
                             "CloseFoodStorage2ChooseMsg",
                             "ConfirmFoodStorage2ChooseMsg",
                             "ClickFoodStorage2ChooseMsg",
                             "CloseRecruitMsg",
                             "HireStaffMsg",
                             "TrainStaffMsg",
                             "AdjustFlightsMsg",
                             "CloseAdjustFlightsMsg",
                             "ConfirmAdjustFlightsMsg",
                             "EnableFlightMsg",
                             "DetailStaffMsg",
                             "ClickItemObjMsg",
                             "ClickItemObjNextLvMsg",
                             "CloseItemObjMsg",
                             "ClickMainParameterMsg",
                             "ClickRouteDetailInfoMsg",
                             "SwitchCrewTabMsg",
                             "TryRecruitStaffMsg",
                             "TryRecruitMsg",
                             "CloseCrew2ChooseMsg",
                             "ConfirmCrew2ChooseMsg",
                             "ClickCrew2ChooseMsg",
                             "TryAssiginStaffMsg",
                             "ClickEffectExplainMsg"};

// Null while there is no game, which is why the callers test the result before using it.
GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
int SaveSlot() {
    Game* g = App::Game();
    return g ? g->currentSaveSlotId : 0;
}
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

RouteDetailFrame::RouteDetailFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
}

// Reacts to a single kind of notice, a request for a new route, by opening this screen; the others
// are ignored.
void RouteDetailFrame::OnChange(const ChangeNotice& n) {
    if (n.what != Change::NewRouteAsked) return;
    Game* game = App::Instance() ? App::Game() : nullptr;
    if (game && game->GUIFrameMgr()) game->GUIFrameMgr()->Active(GUIFrameID::RouteDetailFrame);
}

RouteDetailFrame::~RouteDetailFrame() {
    // The subscribed callbacks capture this frame, so they have to be removed before it goes away.
    DelinkEvent();
    if (Instance == this) Instance = nullptr;
}

void RouteDetailFrame::PreActive() {
    GUIFrame::PreActive();
    // Without a root the stacking is left to OnActivated, which runs the same step later.
    if (Root()) StackOverCityDetail(false);
}

void RouteDetailFrame::Active() {
    GUIFrame::Active();
    bNewFlightAdded = false;
    bRecrultByAd = false;
    // A selection other than 0 is kept; 0, which DeActive leaves behind, falls back to 12001.
    if (selectedChildObjType == 0) selectedChildObjType = 12001;
    selectedCrewIdx = 0;
    CallWapperFunction("Init");
    selectedFoodStorage = 0;
    LinkEvent();
    AskIfSpeedUpRepair();
}

void RouteDetailFrame::OnActivated() {
    GUIFrame::OnActivated();
    StackOverCityDetail(true);
}

// Adjusts the panel depths when the city detail is open, so the two screens stack in a fixed way.
// It does nothing if that screen is closed.
void RouteDetailFrame::StackOverCityDetail(bool onlyAtInitialDepth) {
    GUIFrameMgr* f = Frames();
    if (!f || !f->IsOpen(GUIFrameID::CityDetailFrame) || !CityDetailFrame::Instance) return;
    // OnActivated asks for this test: once the depth differs from its initial value, as after a
    // change in PreActive, it is not changed again.
    if (onlyAtInitialDepth && InitialPanelDepth() != CurrentPanelDepth()) return;
    ChangePanelDepth(10);
    CityDetailFrame::Instance->RecoverPanelDepth();
}

// Drops the selection and the subscriptions, then decides which screen comes next. The main screen
// is opened only if neither the route list nor the city detail is open beneath and the game is in
// state 5.
void RouteDetailFrame::DeActive() {
    GUIFrame::DeActive();
    selectedChildObjType = 0;
    DelinkEvent();
    DelinkEventFoodChange();
    // Back to the hub of the airport, whose opening checks the guide again;
    // over the route list the list stays the screen beneath.
    GUIFrameMgr* f = Frames();
    if (f && !f->IsOpen(GUIFrameID::RouteFrame) && !f->IsOpen(GUIFrameID::CityDetailFrame) &&
        GameStates::Get().ActiveStateId() == 5)
        f->Active(GUIFrameID::MainUIFrame);
}

// Subscribes to the status of each activated flight of myRoute and to the company's cash. The cash
// part is guarded by its token, but the flight part adds a callback on each call, so DelinkEvent
// has to run between two links, as it does on closing and in SwitchRoute.
void RouteDetailFrame::LinkEvent() {
    auto user = CurrentUserDataSys();
    if (myRoute && !myRoute->flights.IsNull())
        for (const auto& fl : myRoute->flights)
            if (fl && fl->bActivated)
                flightTokens.emplace_back(fl, fl->OnStatusChange.Add([this] { OnFlightStatusChange(); }));
    if (user && user->viewUser && user->viewUser->myCompany && cashToken == 0)
        cashToken = user->Company().OnCashChange.Add([this] { OnCashChange(); });
}

// Undoes LinkEvent and has an open route list redraw the row of this route. It may run twice, for
// instance on closing and again in the destructor: the token list is then empty and the cash token
// 0, so nothing is removed a second time.
void RouteDetailFrame::DelinkEvent() {
    for (auto& [weak, token] : flightTokens)
        if (auto fl = weak.lock()) fl->OnStatusChange.Remove(token);
    flightTokens.clear();
    auto user = CurrentUserDataSys();
    if (cashToken && user && user->viewUser && user->viewUser->myCompany)
        user->Company().OnCashChange.Remove(cashToken);
    // Cleared even if the company no longer exists, so that LinkEvent can subscribe to the next
    // one.
    cashToken = 0;
    GUIFrameMgr* f = Frames();
    // Uses the current myRoute, so a caller that changes the route must delink first to refresh
    // the row of the old one.
    if (myRoute && f && f->IsOpen(GUIFrameID::RouteFrame) && RouteFrame::Instance)
        RouteFrame::Instance->RefreshOneRoute(myRoute->type);
}

// Offers the speed-up dialog if the route under repair is the one shown; a value of 0 or less
// matches no route. Only Active calls it, so stepping to a route with the arrows does not bring up
// the dialog.
void RouteDetailFrame::AskIfSpeedUpRepair() {
    auto user = CurrentUserDataSys();
    if (!user || !myRoute) return;
    const int32_t repair = user->Company().routeInRepair;
    if (repair > 0 && repair == myRoute->type) user->ShowSpeedUpDlg(3);
}

void RouteDetailFrame::OnCashChange() { CallWapperFunction("OnCashChange"); }
void RouteDetailFrame::OnFlightStatusChange() {
    // A flight may change status while the screen is not active, and the view is then left alone.
    if (active) CallWapperFunction("RefreshFlight");
}
void RouteDetailFrame::OnRecruiByAdCompleted() { CallWapperFunction("ShowRecruitProgress"); }

void RouteDetailFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, int param) { Dispatch(n, param); });
}

void RouteDetailFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void RouteDetailFrame::Dispatch(const std::string& n, int param) {
    if (n == "CloseRouteDetailMsg") {
        if (GUIFrameMgr* f = Frames()) f->DeActive(id, false);
    } else if (n == "AddNewFlightMsg") {
        AddNewFlightMsg();
    } else if (n == "CheckCityDetailMsg") {
        CheckCityDetailMsg();
    } else if (n == "SelectConfigChildObjectMsg") {
        CallWapperFunction("SelectChild", engine::Variant(param));
    } else if (n == "UpgradeConfigChildObjMsg") {
        UpgradeChildObj();
    } else if (n == "UpgradeConfigChildObjFreeMsg") {
        // This only starts the ad. The upgrade itself is done in OnFreeUpgradeVideoCompleted.
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("freeUpgrade");
    } else if (n == "ChangeRouteFoodMsg") {
        ChangeRouteFood(param);
    } else if (n == "PrevRouteDetailMsg") {
        PrevRouteDetail();
    } else if (n == "NextRouteDetailMsg") {
        NextRouteDetail();
    } else if (n == "CloseFoodStorage2ChooseMsg") {
        CloseFoodStorage2Choose();
    } else if (n == "ConfirmFoodStorage2ChooseMsg") {
        ConfirmFoodStorage2Choose();
    } else if (n == "ClickFoodStorage2ChooseMsg") {
        ClickFoodStorage2Choose(param);
    } else if (n == "CloseRecruitMsg") {
        recruitResultPeopleId = 0;
        CallWapperFunction("CloseRecruit");
    } else if (n == "HireStaffMsg") {
        HireStaffMsg();
    } else if (n == "AdjustFlightsMsg") {
        AdjustFlightsMsg();
    } else if (n == "CloseAdjustFlightsMsg") {
        // Closing writes nothing to the flights. The edited states are left behind and rebuilt by
        // the next AdjustFlightsMsg.
        CallWapperFunction("ShowAdjustsFlight");
    } else if (n == "ConfirmAdjustFlightsMsg") {
        ConfirmAdjustFlightsMsg();
    } else if (n == "EnableFlightMsg") {
        // Flips the flight's state in the working copy only; ConfirmAdjustFlightsMsg applies it.
        // An index outside the copy is ignored, though the texts are still refreshed.
        if (param >= 0 && static_cast<std::size_t>(param) < flightsStatusAdjust.size())
            flightsStatusAdjust[static_cast<std::size_t>(param)] =
                !flightsStatusAdjust[static_cast<std::size_t>(param)];
        CallWapperFunction("RefreshAdjustFlightStrings");
    } else if (n == "DetailStaffMsg") {
        DetailStaffMsg();
    } else if (n == "ClickItemObjMsg") {
        CallWapperFunction("ShowItemDetail", engine::Variant(false));
    } else if (n == "ClickItemObjNextLvMsg") {
        ClickItemObjNextLevelMsg();
    } else if (n == "CloseItemObjMsg") {
        CallWapperFunction("HideItemDetail");
    } else if (n == "ClickMainParameterMsg") {
        CallWapperFunction("ShowExplain", engine::Variant(param));
    } else if (n == "ClickRouteDetailInfoMsg") {
        UIUtil::ShowNPCDialog(1102, 0, nullptr, 0, true);
    } else if (n == "SwitchCrewTabMsg") {
        selectedCrewIdx = param;
        CallWapperFunction("SwitchCrewTab");
    } else if (n == "TryRecruitStaffMsg") {
        TryRecruitStaffMsg();
    } else if (n == "TryRecruitMsg") {
        // DoTryRecruit takes no argument, so the chosen method has to be stored before the call.
        recruitMethod = param;
        DoTryRecruit();
    } else if (n == "CloseCrew2ChooseMsg") {
        CloseCrew2Choose();
    } else if (n == "ConfirmCrew2ChooseMsg") {
        ConfirmCrew2Choose();
    } else if (n == "ClickCrew2ChooseMsg") {
        ClickCrew2Choose(param);
    } else if (n == "TryAssiginStaffMsg") {
        CallWapperFunction("ShowCrew2Choose");
    } else if (n == "ClickEffectExplainMsg") {
        ClickEffectExplainMsg();
    }
    // "ClickFlightMsg" and "TrainStaffMsg" do nothing on this screen.
}

void RouteDetailFrame::PrevRouteDetail() { SwitchRoute(-1); }
void RouteDetailFrame::NextRouteDetail() { SwitchRoute(1); }
void RouteDetailFrame::ClickItemObjNextLevelMsg() { CallWapperFunction("ShowItemDetail", engine::Variant(true)); }

// Forgets the picked food along with the closing, so an abandoned pick is not carried into the
// next opening, and ends the food subscription.
void RouteDetailFrame::CloseFoodStorage2Choose() {
    selectedFoodStorage = 0;
    DelinkEventFoodChange();
    CallWapperFunction("HideFoodStorage2Choose");
}
// A tap only records the pick; nothing is assigned to the route here.
void RouteDetailFrame::ClickFoodStorage2Choose(int32_t foodId) { selectedFoodStorage = foodId; }

void RouteDetailFrame::CloseCrew2Choose() {
    selectedCrew = 0;
    CallWapperFunction("HideCrew2Choose");
}
void RouteDetailFrame::ClickCrew2Choose(int32_t peopleId) { selectedCrew = peopleId; }

// Buys a further flight for the route. The checks run from the design limits through the company
// level to the money, and each failure leaves the player's data untouched; only the level check
// shows a toast of its own here.
void RouteDetailFrame::AddNewFlightMsg() {
    auto user = CurrentUserDataSys();
    auto cfg = myRoute ? GameDesignHolder::Current().GetRouteConfig(myRoute->type) : nullptr;
    if (!user || !cfg) return;
    // Deactivated flights count too. The number is also the index of the next flight, so a route
    // with two flights looks up cost and level with 2.
    const int32_t n = static_cast<int32_t>(myRoute->flights.size());
    const int32_t cost = cfg->GetNewFlightCost(n);
    const int32_t required = cfg->GetNewFlightRequiredMainLv(n);
    // Five flights, or a flight the design lists do not price: the lookups yield -1,
    // which would pass the level and money tests and pay the player. Refused.
    if (n >= cfg->maxFlightCount || cost < 0 || required < 0) return;
    const int32_t level = user->Company().currentLevel;
    if (level < required) {
        UIUtil::ShowToast(ModelContext::Format(Text("needLevel"), {std::to_string(required), std::to_string(level)}));
        return;
    }
    if (!user->CheckEnoughMoney(cost)) return;
    // The flight is obtained before the money is taken, so a failed preview costs nothing.
    auto flight = user->GetNewFlightPreview(*myRoute);
    if (!flight) return;
    user->CostMoney(cost, GameConfig::CoinCostWay::ccw_routeUpgade);
    user->AddNewFlight4Route(*myRoute, flight);
    bNewFlightAdded = true;
    CallWapperFunction("Init");
    // The size is read after the add, so 1 means the route has just got its first flight and picks
    // the first of the two dialogs. Below company level 2 no dialog appears.
    if (user->Company().currentLevel >= 2)
        UIUtil::ShowNPCDialog(Text(myRoute->flights.size() == 1 ? "assit_dialog02" : "assit_dialog03"), 0, nullptr);
}

void RouteDetailFrame::CheckCityDetailMsg() {
    auto cfg = myRoute ? GameDesignHolder::Current().GetRouteConfig(myRoute->type) : nullptr;
    if (!cfg || !CityDetailFrame::Instance) return;
    // City and route are handed over before the frame opens, so it starts with the end city of
    // this route.
    CityDetailFrame::Instance->cityDetailId = cfg->endCity;
    CityDetailFrame::Instance->selectedCityRoute = myRoute;
    if (GUIFrameMgr* f = Frames()) f->Active(GUIFrameID::CityDetailFrame);
}

// Upgrades the selected part of the route. The final argument is true here and false in
// OnFreeUpgradeVideoCompleted; a refused upgrade shows no toast and saves nothing.
void RouteDetailFrame::UpgradeChildObj() {
    auto user = CurrentUserDataSys();
    if (!user || !myRoute || !user->UpgradeRouteChildItem(*myRoute, selectedChildObjType, 0, true)) return;
    UIUtil::ShowToast(Text("upgradeDone"));
    CallWapperFunction("OnChildUpgraded", engine::Variant(selectedChildObjType));
    SaveLoadMgr::SaveUserData(SaveSlot());
}

// Finishes the upgrade offered for watching an ad. The free upgrade is marked as used only if the
// upgrade succeeded, and this happens before the save so that both are stored together. View calls
// are limited to an active screen, as the video can end after it was closed.
void RouteDetailFrame::OnFreeUpgradeVideoCompleted() {
    auto user = CurrentUserDataSys();
    if (user && myRoute && user->UpgradeRouteChildItem(*myRoute, selectedChildObjType, 0, false)) {
        user->MarkFreeUpgradeUsed();
        UIUtil::ShowToast(Text("upgradeDone"));
        if (IsActive()) CallWapperFunction("OnChildUpgraded", engine::Variant(selectedChildObjType));
        SaveLoadMgr::SaveUserData(SaveSlot());
    }
    // Runs whether or not the upgrade succeeded, so the button goes away in both cases.
    if (IsActive()) CallWapperFunction("HideFreeUpgradeBtn");
}

// Moves to the neighbouring route in the company's list, wrapping at both ends, and rebuilds the
// view for it. The screen stays open, so the subscriptions are renewed here and not by Active.
void RouteDetailFrame::SwitchRoute(int step) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const auto& routes = user->Company().allRoutes;
    const int count = static_cast<int>(routes.size());
    if (count == 0) return;
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (routes[static_cast<std::size_t>(i)] == myRoute) at = i;
    int target;
    // A route not found in the list is treated as if it stood at index 0: with four routes, back
    // gives 3 and forward gives 1. A single route gives 0 either way.
    if (at < 0) target = step < 0 ? count - 1 : (count > 1 ? 1 : 0);
    else target = ((at + step) % count + count) % count;
    auto next = routes[static_cast<std::size_t>(target)];
    // An empty slot or a list with only the present route leaves everything as it is.
    if (!next || next == myRoute) return;
    // Must come before myRoute changes, since DelinkEvent refreshes the list row of the route
    // being left, and LinkEvent then needs the new one.
    DelinkEvent();
    myRoute = next;
    LinkEvent();
    bNewFlightAdded = false;
    CallWapperFunction("Init");
}

// Copies the active state of each flight into a working list that the player edits. An empty slot
// adds false and is not skipped, so indexes in both lists agree: active, empty, inactive becomes
// true, false, false.
void RouteDetailFrame::AdjustFlightsMsg() {
    flightsStatusAdjust.clear();
    if (myRoute && !myRoute->flights.IsNull())
        for (const auto& fl : myRoute->flights) flightsStatusAdjust.push_back(fl && fl->bActivated);
    CallWapperFunction("ShowAdjustsFlight");
}

// Applies the working list to the flights, touching only those whose state differs. The loop ends
// at the shorter of the two lists, so a flight without an edited state keeps its own.
void RouteDetailFrame::ConfirmAdjustFlightsMsg() {
    bool changed = false;
    auto user = CurrentUserDataSys();
    if (user && myRoute && !myRoute->flights.IsNull())
        for (std::size_t i = 0; i < myRoute->flights.size() && i < flightsStatusAdjust.size(); ++i) {
            const auto& fl = myRoute->flights[i];
            if (fl && fl->bActivated != flightsStatusAdjust[i]) {
                user->SetFlightActive(*fl, flightsStatusAdjust[i]);
                changed = true;
            }
        }
    CallWapperFunction("ShowAdjustsFlight");
    CallWapperFunction("RefreshNoCrewWarning");
    // A confirm that changed nothing skips both the flight refresh and the save.
    if (changed) {
        CallWapperFunction("RefreshFlight");
        SaveLoadMgr::SaveUserData(0);
    }
}
