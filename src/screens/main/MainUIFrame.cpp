/*
 * Drives the main screen: it turns button messages, model changes and finished adverts into calls
 * on the view, on other frames and on the user's data. Messages come in through the command tables
 * and a few single handlers, and the view is driven by operation name through CallWapperFunction.
 * Code without a frame at hand goes through Instance, which may be null. Active subscribes to the
 * company's events and DeActive undoes that, so the two belong together. OnActivated refreshes the
 * advert buttons, checks the guides and then picks an opening dialog.
 */
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/main/MainUIFrame.h"

#include "app/App.h"
#include "assets/StringResMgr.h"

#include <algorithm>
#include <fmt/format.h>
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GameStates.h"
#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/UnlockConfig.h"
#include "gui/UIUtil.h"
#include "model/PBViewUser.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/GUIMsgMgr.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "online/AdsMgr.h"
#include "online/HttpSender.h"
#include "model/ModelContext.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/operations/FoodFrame.h"
#include "screens/operations/StaffFrame.h"
#include "screens/routes/RouteDetailFrame.h"
#include "screens/main/FrameCommands.h"
#include "screens/ScreenNotices.h"
#include "app/Clock.h"
#include "design/GameDesignHolder.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"

#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"
#include "online/IAPMgr.h"
#include "model/PBViewEmployee.h"
#include "model/PBPassengerInfo.h"
#include "model/PBContainerObject.h"
#include "scene/LevelInfo.h"
#include "screens/main/DiscountFrame.h"
#include "scene/LogicSceneMgr.h"
#include "scene/MovingChar.h"
#include "scene/camera/GameCamera.h"
#include "scene/camera/NormalCamAI.h"
#include "scene/input/InputManager.h"

#include "engine/core/Log.h"

#include <functional>

namespace {
// These names are used twice, to register a handler and to take it off again, both as the hashed
// key and as the handler's name. Keeping them as constants keeps the two sides equal.
const char* const kClickRoute = "ClickRouteMsg";
const char* const kClickAirport = "ClickAirportMsg";
// Check-in desk 1 in the airport scene, the desk the upgrade guide teaches on.
const char* const kDeskOneObjectName = "objName_1000101";
const char* const kClickSceneObj = "ClickSceneObjMsg";
// Route ids that the world map check and the beginner guides look up in the user's data.
constexpr int32_t kFirstRoute = 20001;
constexpr int32_t kSecondRoute = 20002;
}  // namespace

// The newest frame becomes the one that Instance callers reach.
MainUIFrame::MainUIFrame(int id) : GUIFrame(id) { Instance = this; }

// Answers one change of the model. Whether the screen is shown is read once at the top and holds
// back the view updates; effects that matter beyond this screen, such as releasing the
// acceleration or refusing a cost, are not tied to it.
void MainUIFrame::OnChange(const ChangeNotice& n) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    const bool shown = ScreenShown(GUIFrameID::MainUIFrame);
    switch (n.what) {
        case Change::Acceleration:
            if (shown && Instance) Instance->RefreshAccleration();
            break;
        case Change::AccelerationSpent:
            // Takes the same road as letting go of the button: the message arrives in
            // ReleaseAcceleration, which sets the clock back to normal speed.
            if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->GUIMsgMgr()->SendMsg("ReleaseAcceleration");
            break;
        case Change::TaskProgress:
        case Change::LevelReached:
            if (shown) UpdateTaskBar();
            break;
        // A new route or dish may finish a task whether or not the screen is open.
        case Change::RouteOpened:
        case Change::FoodResearched: UpdateTaskBar(); break;
        case Change::Functions:
            if (shown) RefreshButtons();
            break;
        case Change::TakingOff:
            if (shown && Instance) Instance->ShowAirplaneAnimation(n.id);
            break;
        case Change::FirstTakeOff:
            if (shown && Instance) {
                // The buttons are shown before the guides are checked. If the first route's
                // take-off total is 1 by then and it has one active flight, the check moves on to
                // guide 51002.
                Instance->ShowBtns(true);
                Instance->CheckNiewbieGuide();
            }
            break;
        case Change::SaveTimeCard:
            if (shown) UIUtil::ShowUnlockNotification(n.id, static_cast<int>(n.value));
            break;
        case Change::FoodResearchSeen: {
            // The first dish leads on to serving it, unless the kitchen is open and leads on itself.
            NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
            if (guide && n.value == 1 && !ScreenShown(GUIFrameID::FoodFrame) && shown && !guide->IsGuideDone(52002))
                guide->ActiveGuides(52002);
            break;
        }
        case Change::AdvMana: RefreshTodayAdvMana(); break;
        // Mana is too short for a cost. With purchases on, the mana shop opens unless the full
        // shop is already up; with purchases off, the advert dialog opens unless this screen
        // already shows its advert group. The cost is refused here only when the fitting offer is
        // already in front of the player, as each other path leaves by its own break.
        case Change::ManaShort: {
            auto user = CurrentUserDataSys();
            if (!user) break;
            if (g && g->IsIAPEnabled()) {
                if (!ScreenShown(GUIFrameID::ShopUIFrame)) {
                    if (g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::ShopManaFrame);
                    break;
                }
            } else if (!shown || !bShowSpecialGroup) {
                user->ShowAdv2ManaDlg();
                break;
            }
            user->RefuseManaCost();
            break;
        }
        default: break;
    }
}

// Instance is cleared only while it still points here, so a newer frame built before this one is
// destroyed keeps its place.
MainUIFrame::~MainUIFrame() {
    if (Instance == this) Instance = nullptr;
}

namespace {
// The listener this screen adds to each employee's mood event, found again by its type.
struct MainMoodListener {
    // A named type and not a lambda, so Unsubscribe can recognise it inside a std::function. It
    // holds no pointer to the frame but looks Instance up when it fires, so a copy still sitting
    // on an employee does nothing when the frame is gone or inactive.
    void operator()() const {
        if (MainUIFrame::Instance && MainUIFrame::Instance->IsActive()) MainUIFrame::Instance->RefreshStaffRedDot();
    }
};
}  // namespace

void MainUIFrame::Active() {
    GUIFrame::Active();
    itemId4PlayerAttribute = 0;
    bShouldPlayVfx4ChangeAttribute = false;
    Subscribe();
}

void MainUIFrame::DeActive() {
    GUIFrame::DeActive();
    // OnActivated turned this on; left on, it would outlast the main screen.
    InputManager::ForceUIPenerate = false;
    // The camera is released here as well, or it would go on following the ticket's passenger
    // after the screen has closed.
    StopTraceTicketOwner();
    Unsubscribe();
    UIUtil::RefreshResbarBuyBtn();
}

// Needs a user with a company and does nothing without one. A negative token means "not
// subscribed", so calling this again adds no second review or food listener. The mood listeners
// have no token and are found by their type when they have to go.
void MainUIFrame::Subscribe() {
    auto user = CurrentUserDataSys();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    PBViewCompany& c = user->Company();
    if (reviewToken < 0) reviewToken = c.OnReviewChange.Add([this] { RefreshReviewRedDot(); });
    if (foodToken < 0) foodToken = c.OnFoodStorageChange.Add([this](int32_t food) { RefreshFoodRedDot(food); });
    for (const auto& e : c.allEmployees)
        if (e) e->OnMoodLevelChange.push_back(MainMoodListener{});
}

void MainUIFrame::Unsubscribe() {
    auto user = CurrentUserDataSys();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    PBViewCompany& c = user->Company();
    if (reviewToken >= 0) c.OnReviewChange.Remove(reviewToken);
    if (foodToken >= 0) c.OnFoodStorageChange.Remove(foodToken);
    // Back to the "not subscribed" value, so that the next Active can subscribe afresh.
    reviewToken = foodToken = -1;
    for (const auto& e : c.allEmployees)
        if (e)
            std::erase_if(e->OnMoodLevelChange,
                          [](const std::function<void()>& f) { return f.target<MainMoodListener>() != nullptr; });
}

// The way into the view for callers that may run while the screen is closed: without an active
// frame the call is dropped, and they need no check of their own.
void MainUIFrame::CallOpen(const char* op, const engine::Variant& arg) {
    if (Instance && Instance->active) Instance->CallWapperFunction(op, arg);
}

void MainUIFrame::RefreshFoodRedDot(int32_t foodId) { CallOpen("RefreshFoodRedDot", engine::Variant(foodId)); }

void MainUIFrame::RefreshPurchaseType() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->IsIAPEnabled()) CallOpen("RefreshPromotionBtn");
}

void MainUIFrame::SwithToBattleAfterTime() { GameStates::Get().SwitchTo(GameStateID::ST_BATTLE, nullptr); }

void MainUIFrame::HandleWebSiteMsg() {
    UIUtil::ShowCommonDialog(StringResMgr::Current().GetMutiText("confirm"), [] {});
}

void MainUIFrame::ShowAirplaneAnimation(int airplaneLevel) {
    if (active) CallWapperFunction("ShowAirplaneAnimation", engine::Variant(airplaneLevel));
}
void MainUIFrame::RefreshAccleration() {
    // The refresh is noted even when the frame is inactive; only the view call depends on that.
    ScreenWatch::Note("MainUIFrame::accelerationRefreshes");
    if (active) CallWapperFunction("RefreshAccleration", {});
}
void MainUIFrame::RefreshIapShopRedDot() {
    if (active) CallWapperFunction("RefreshIapShopRedDot", {});
}
void MainUIFrame::ShowBtns(bool show) {
    if (active) CallWapperFunction("ShowBtns", engine::Variant(show));
}
void MainUIFrame::ShowTicket(const std::shared_ptr<PBPassengerInfo>& info) {
    if (!active) return;
    // Stored before the view is called and kept when the ticket is hidden, because TicketOwner
    // needs it later to find the passenger the camera follows.
    selectedPassengerInfo = info;
    CallWapperFunction("ShowTicket", {});
}
void MainUIFrame::ShowOfflineBenifitBtn(bool show) {
    if (active) CallWapperFunction("ShowOfflineBenifitBtn", engine::Variant(show));
}

// Runs when the money advert is over. Nothing is paid unless the screen is open and user data is
// there. Without a clock, the tick of the last money advert is handed on in place of the present
// time. The button is hidden at the end, since its offer has been used.
void MainUIFrame::OnMoneyByAdvCompleted() {
    auto user = CurrentUserDataSys();
    if (!Instance || !Instance->active || !user || !user->viewUser) return;
    if (Clock* c = App::TimeClock()) user->TakeMoneyAdvert(c->Now().Ticks());
    else user->TakeMoneyAdvert(user->viewUser->lastRewardAd4MoneyPlayTick);
    Instance->CallWapperFunction("ShowGetMoneyByAdvBtn", engine::Variant(false));
}

namespace {
// A message of another type reads as 0. Each handler that takes this number turns 0 down: shop
// rows and goods types start at 1, campaigns are 1 or 2, and the departures board is kind 1.
int32_t IntOf(GUIMsg& m) {
    auto* q = dynamic_cast<QuickParamMsg*>(&m);
    return q ? q->_int : 0;
}
bool GuideRunning() {
    Game* g = App::Game();
    // A missing game or guide manager counts as no guide running.
    return g && g->NewbieGuideMgr() && g->NewbieGuideMgr()->IsDoingGuide();
}
// The airport's walkers and their animation follow the clock's new speed at once.
void SetTimeScale(int32_t scale) {
    if (Clock* c = App::TimeClock()) c->TimeScale(scale);
    if (LevelInfo::instance) LevelInfo::instance->OnWorldTimeScaleChange();
}
}  // namespace

// Holding the button runs the clock at four times its normal speed until ReleaseAcceleration sets
// it back to 1. The view's effect is switched along with the clock, so the two methods form a
// pair.
void MainUIFrame::HoldAcceleration() {
    if (!active || GuideRunning()) return;
    SetTimeScale(4);
    CallWapperFunction("ShowAccelerationEffect", {});
}

void MainUIFrame::ReleaseAcceleration() {
    if (!active || GuideRunning()) return;
    SetTimeScale(1);
    CallWapperFunction("HideAccelerationEffect", {});
    auto user = CurrentUserDataSys();
    // After a release the advert is offered only when the power is completely used up; a plain
    // tap, in ClickAcceleration, offers it earlier.
    if (user && user->viewUser && user->viewUser->accelerationPowerLeft == 0.0f)
        CallWapperFunction("ShowAd2RecoverAccelerationPower", {});
}

void MainUIFrame::ClickAcceleration() {
    if (!active) return;
    auto user = CurrentUserDataSys();
    // A tap offers the refill below 30 percent of the maximum. If the maximum were 100, a rest of
    // 29 would bring up the offer and a rest of 31 would not.
    if (user && user->viewUser && user->viewUser->accelerationPowerLeft < 0.3f * GameConfig::accelerationPowerMax)
        CallWapperFunction("ShowAd2RecoverAccelerationPower", {});
}

void MainUIFrame::HandleBuyManaMsgMsg() {
    if (!active || GuideRunning()) return;
    Game* g = App::Game();
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    // While guides are enabled, the button stays without effect until guide 51003 is done.
    if (guide && guide->bEnable && !guide->IsGuideDone(51003)) return;
    if (!g || !g->IsIAPEnabled()) {
        // Without purchases the advert shop opens inside this screen. The flag records this, so a
        // later shortage of mana is refused and does not open the advert dialog over the group.
        bShowSpecialGroup = true;
        CallWapperFunction("ShowAdvShopGroup", {});
        return;
    }
    startPageIndex = 0;
    if (!g->GUIFrameMgr()) return;
    // With purchases on, the shop takes this screen's place: it is opened first, then this frame
    // closes itself.
    g->GUIFrameMgr()->Active(GUIFrameID::ShopUIFrame);
    g->GUIFrameMgr()->DeActive(id);
}

void MainUIFrame::HandleBuyIAPItemMsgMsg(int32_t row) {
    if (!active) return;
    const auto& items = GameDesignHolder::Current().GetAllIAPItems();
    // Rows count from 1, so row 1 reads items[0] and, with five items, row 5 is the last one
    // accepted. Row 0 and anything past the end are ignored.
    if (row < 1 || row > static_cast<int32_t>(items.size())) return;
    const auto& it = items[static_cast<size_t>(row - 1)];
    // Kept in members because the dialog is answered later, when this method has long returned;
    // OnConfirmBuyCoin reads the cost and the count from there.
    buyType4IAP = it.category;
    buyCost4IAP = it.mana;
    buyCount4IAP = it.coins;
    // Only category 1, coins for mana, goes on to a confirmation.
    if (it.category != 1) return;
    UIUtil::ShowCommonDialog(
        fmt::format(fmt::runtime(StringResMgr::Current().GetMutiText("sys_hint_buyCoin")), buyCost4IAP, buyCount4IAP),
        [this] { OnConfirmBuyCoin(); });
}

void MainUIFrame::OnConfirmBuyCoin() {
    // The dialog's confirm may arrive twice from a double tap before it closes.
    if (!tapGuard.Pass("OnConfirmBuyCoin")) return;
    auto user = CurrentUserDataSys();
    // The balance is checked at the moment of confirming, not when the dialog opens, so mana spent
    // in between counts.
    if (!user || !user->viewUser || !user->CheckEnoughMana(buyCost4IAP)) return;
    user->TryMana2Money(buyCost4IAP, buyCount4IAP, user->Company().debt);
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("sys_hint_exchangeDone"));
    UIUtil::ShowGetRewardVfx(1, buyCount4IAP);
    // Saved after the exchange, so the stored data holds both the mana paid and the coins
    // received.
    SaveLoadMgr::SaveUserData(0);
}

// Ends the power advert. The user's power is refilled whether or not a main screen exists; only
// the display needs one.
void MainUIFrame::OnAdv2PowerCompeted() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    user->RefillAccelerationPower();
    if (Instance) Instance->RefreshAccleration();
}

// The first dialogs come in this order: a guide, else the offline income, else the sign-in.
void MainUIFrame::OnActivated() {
    GUIFrame::OnActivated();
    // The view is initialised ahead of the other view calls below.
    CallWapperFunction("Initialize", {});
    InputManager::ForceUIPenerate = true;
    Game* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
    if (user && user->viewUser) Check2ShowGetMoneyByAdv();
    UIUtil::RefreshResbarBuyBtn();
    if (user && user->viewUser && !user->viewUser->mainUIFoldBarExpanded) CallWapperFunction("InitFoldBar", {});
    // Has to come before the GuideRunning test further down: a chapter started here then holds
    // back the offline income and sign-in dialogs.
    CheckNiewbieGuide();
    // Asked for on each activation until the campaign data has arrived.
    if (user && !user->IsCommersialInfoInitialized()) HttpSender::GetCommersial();
    if (GuideRunning() || !user || !user->viewUser) return;
    // The pending mark is cleared once the dialog has been asked for, so coming back to this
    // screen does not show the same income again. The sign-in sits in the other branch and
    // therefore waits for a later activation.
    if (GameStates::Get().OfflineBenefitsPending()) {
        user->ShowOfflineBenefitsDlg();
        GameStates::Get().SetOfflineBenefitsPending(false);
    } else if (user->AnySignInRewardAvailable2Get() && game->GUIFrameMgr()) {
        game->GUIFrameMgr()->Active(GUIFrameID::SignInRewardFrame);
    }
}

// Adds two command tables and three single handlers. UnRegisterHandlers lists the same set, so a
// handler added here needs its counterpart there.
void MainUIFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    RegisterFrameCommands(*this, mgr, Commands());
    RegisterFrameCommands(*this, mgr, PackCommands());
    // The route button opens the route list in place of the main screen; the list's rows send the
    // same message while this screen is closed, and only the list answers them.
    mgr->RegisterHandler(SysUtil::StringToHash(kClickRoute), Handler(kClickRoute, [this](GUIMsg&) {
                             if (!active) return;
                             Game* g = App::Game();
                             if (!g || !g->GUIFrameMgr()) return;
                             g->GUIFrameMgr()->DeActive(id);
                             g->GUIFrameMgr()->Active(GUIFrameID::RouteFrame);
                         }));
    RegisterRouteScreenOpeners(mgr);
}

void MainUIFrame::RegisterRouteScreenOpeners(GUIMsgMgr* mgr) {
    // The build list, and the flight board behind the scene's departures board (value 1).
    mgr->RegisterHandler(SysUtil::StringToHash(kClickAirport),
                         Handler(kClickAirport, [this](GUIMsg&) { ClickAirportMsg(); }));
    mgr->RegisterHandler(SysUtil::StringToHash(kClickSceneObj),
                         Handler(kClickSceneObj, [this](GUIMsg& msg) { ClickSceneObj(IntOf(msg)); }));
}

void MainUIFrame::ClickAirportMsg() {
    constexpr int32_t kConstructionFunction = 12;
    auto user = CurrentUserDataSys();
    Game* g = App::Game();
    if (!active || !user || !g || !g->GUIFrameMgr()) return;
    // FunctionLocked has already told the player why, so a locked function only needs the return.
    if (FunctionLocked(kConstructionFunction, user->viewUser->bConstruction)) return;
    g->GUIFrameMgr()->Active(GUIFrameID::AirPortFrame);
}

// The scene's departures board (kind 1) opens the flight board; other kinds have no screen.
void MainUIFrame::ClickSceneObj(int32_t kind) {
    Game* g = App::Game();
    if (active && kind == 1 && g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::FlightStatusFrame);
}

void MainUIFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    UnRegisterFrameCommands(*this, mgr, Commands());
    UnRegisterFrameCommands(*this, mgr, PackCommands());
    // The handlers built here have empty bodies; what ties them to the registered ones is the hash
    // and the name, so both must match those used in registering.
    mgr->UnRegisterHandler(SysUtil::StringToHash(kClickRoute), Handler(kClickRoute, [](GUIMsg&) {}));
    mgr->UnRegisterHandler(SysUtil::StringToHash(kClickAirport), Handler(kClickAirport, [](GUIMsg&) {}));
    mgr->UnRegisterHandler(SysUtil::StringToHash(kClickSceneObj), Handler(kClickSceneObj, [](GUIMsg&) {}));
}

// A sponsor campaign's screen opens only while the campaign runs; otherwise its button goes.
void MainUIFrame::OpenCommersialMsg(int32_t category) {
    if (!active || !Owner() || (category != 1 && category != 2)) return;
    const bool running = category == 1 ? Commersial1Frame::IsAvaialble() : Commersial2Frame::IsAvaialble();
    if (running) Owner()->Active(category == 1 ? GUIFrameID::commersialType1Frame : GUIFrameID::commersialType2Frame);
    else RefreshCommerisalBtns();
}

// The world map opens once the first route flies more than its first flight.
void MainUIFrame::ClickWorldMsg() {
    if (!active) return;
    auto user = CurrentUserDataSys();
    if (!user || !App::Game()) return;
    auto first = user->GetRoute(kFirstRoute);
    // Holds the player back only at level 1: with one active flight on the first route the tap
    // does nothing, with two it opens the map. From level 2 on the number of flights no longer
    // matters, and a first route that cannot be found does not block the way either.
    if (user->Company().Level() == 1 && first && first->ActivatedFlightCount() <= 1) return;
    GameStates::Get().SwitchTo(GameStateID::ST_MAP, nullptr);
}

// The staff list for all crew outside select mode, once its function is open.
void MainUIFrame::ClickStaffMsg() {
    auto user = CurrentUserDataSys();
    Game* g = App::Game();
    constexpr int32_t kStaffFunction = 14;
    if (!active || !user || !g || !g->GUIFrameMgr()) return;
    if (FunctionLocked(kStaffFunction, user->viewUser->bStaff)) return;
    // Reset before the frame opens, because the frame object outlives a single showing and could
    // still carry a selection made for another purpose.
    if (StaffFrame::Instance) {
        StaffFrame::Instance->bSelectMode = false;
        StaffFrame::Instance->selectModeCrewType = 2;
    }
    g->GUIFrameMgr()->Active(GUIFrameID::StaffFrame);
}

void MainUIFrame::ClickReviewMsg() {
    auto user = CurrentUserDataSys();
    Game* g = App::Game();
    constexpr int32_t kReviewFunction = 15;
    if (!active || !user || !g || !g->GUIFrameMgr()) return;
    if (FunctionLocked(kReviewFunction, user->viewUser->bReview)) return;
    g->GUIFrameMgr()->Active(GUIFrameID::ReviewFrame);
}

// Decides which advert offers this activation brings. The money button needs level 3, uses left
// and a lucky roll; the promotion button needs level 3, uses left and a member of staff in a low
// mood. Both view calls pass on whether the advert can be played, so they may also carry false.
void MainUIFrame::Check2ShowGetMoneyByAdv() {
    auto user = CurrentUserDataSys();
    if (!user || !user->viewUser) return;
    const PBViewUser& u = *user->viewUser;
    const int32_t level = user->Company().Level();
    if (level >= 3 && u.timesLeftForAdv2Money > 0 && SysUtil::Dice(50))
        CallWapperFunction("ShowGetMoneyByAdvBtn", engine::Variant(user->CanPlayRewardAd("getMoney")));
    if (u.timesLeftForAdv2Mana > 0 && user->CanPlayRewardAd("getDiamond")) UIUtil::RrefreshResbarRedDot();
    if (level >= 3 && u.timesLeftForAdv2RecoverFatigue > 0 && user->IsAnyStaffMoodLow())
        CallWapperFunction("ShowPromotionByAdvBtn", engine::Variant(user->CanPlayRewardAd("promotion")));
    RrefreshRaisePriceBtn();
    // When the last state before this one was the login, the check ends here and neither the air
    // drop nor the discount window is added to the opening dialogs.
    if (GameStates::Get().OldNoneLoadActiveState() == GameStateID::ST_LOGIN) return;
    Check2ShowAirDrop();
    Check2ShowDiscountIAP();
}

// From level 3 the raise-price and no-advert buttons take turns: one is shown and the other
// hidden. A user who skips adverts gets the raise button each time; for others a roll decides on
// each call, so the button can differ from one visit to the next. Up to level 2 the raise button
// is simply hidden.
void MainUIFrame::RrefreshRaisePriceBtn() {
    auto user = CurrentUserDataSys();
    if (!user || !user->viewUser) return;
    const auto show = [this](bool raise, bool noAd) {
        CallWapperFunction("ShowRaisePriceByAdvBtn", engine::Variant(raise));
        CallWapperFunction("ShowNoAdBtn", engine::Variant(noAd));
    };
    if (user->Company().Level() <= 2) CallWapperFunction("ShowRaisePriceByAdvBtn", engine::Variant(false));
    else if (user->viewUser->bSkipAdv) show(true, false);
    else if (SysUtil::Dice(50)) show(false, true);
    else show(true, false);
}

void MainUIFrame::Check2ShowAirDrop() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    auto user = CurrentUserDataSys();
    // The air drop stays away while a dialog, a guide or, below, the sign-in screen has the
    // player's attention.
    if (!g || !user || !user->viewUser || UIUtil::IsAnyDialog() || GuideRunning()) return;
    if (g->GUIFrameMgr() && g->GUIFrameMgr()->IsActive(GUIFrameID::SignInRewardFrame)) return;
    // The advert must be loaded beforehand, so the air drop is not offered without one to play.
    // The roll stands last and is made only when the other conditions hold.
    if (user->Company().Level() >= 3 && AdsMgr::instance && AdsMgr::instance->IsAdLoaded("saveTimeCard") &&
        user->viewUser->timesLeftForAdv2SaveTimeCard > 0 && SysUtil::Dice(40))
        CallOpen("ShowAirDrop");
}

// The offer re-evaluates; its window opens once per login when it has one.
void MainUIFrame::Check2ShowDiscountIAP() {
    auto user = CurrentUserDataSys();
    if (DiscountFrame* d = DiscountFrame::Instance) {
        // Must come before CurrentInfo is read, as it brings the offer up to date and the window
        // opens only if one is left.
        d->CheckAvailable();
        if (d->CurrentInfo() && user && !user->discountInfoShownOnce && Owner())
            Owner()->Active(GUIFrameID::discountFrame);
    }
    // Runs in either case, so the button follows the offer even when the window has been shown
    // before.
    Check2ShowDiscountBtn();
}

namespace {
// The airport camera's behaviour, when it is the airport's.
NormalCamAI* AirportCam() {
    Game* g = App::Game();
    GameCamera* cam = g && g->LogicSceneMgr() ? g->LogicSceneMgr()->Camera() : nullptr;
    // The cast gives null when the camera is under another behaviour. Callers take null to mean
    // that the camera is to be left alone.
    return cam ? dynamic_cast<NormalCamAI*>(cam->cameraAI) : nullptr;
}
}  // namespace

// Looks the passenger up in the scene on each call and keeps no pointer to the walker, who may
// have left since the ticket was opened; the result is null then.
MovingChar* MainUIFrame::TicketOwner() const {
    return selectedPassengerInfo && LevelInfo::instance
        ? LevelInfo::instance->FindPassengerByInfo(selectedPassengerInfo.get())
        : nullptr;
}

void MainUIFrame::StopTraceTicketOwner() {
    MovingChar* who = TicketOwner();
    // The mark tells that TraceTicketOwner set the camera on this passenger. Without it, a camera
    // movement under way has another cause, such as the desk guide, and must not be stopped.
    if (!who || !who->bCamTraceTarget) return;
    who->bCamTraceTarget = false;
    if (NormalCamAI* ai = AirportCam()) ai->StopAutoMoveTrace();
}

void MainUIFrame::TraceTicketOwner() {
    MovingChar* who = TicketOwner();
    if (!who) return;
    // Set even when the airport camera is not there, and read again by StopTraceTicketOwner when
    // the screen closes.
    who->bCamTraceTarget = true;
    if (NormalCamAI* ai = AirportCam()) ai->AutoMoveCam2TraceTransform(who->gameObject());
    // Only the ticket's display goes; the selected passenger stays stored, or the trace could not
    // be ended later.
    CallWapperFunction("HideTicket", {});
}

void MainUIFrame::BtnSettingMsg() {
    if (!Owner()) return;
    // Settings replace the main screen, so this frame closes itself after opening them.
    Owner()->Active(GUIFrameID::SettingsUIFrame);
    Owner()->DeActive(id);
}

// The discount button reopens the offer while it has one.
void MainUIFrame::ShowDiscountMsg() {
    if (DiscountFrame::Instance && DiscountFrame::Instance->CurrentInfo() && Owner())
        Owner()->Active(GUIFrameID::discountFrame);
}

void MainUIFrame::ClickDailyInfoMsg() {
    if (Owner()) Owner()->Active(GUIFrameID::DailyInfoFrame);
}

// The advert shop's diamond button: the day's free diamonds first, then diamond adverts.
void MainUIFrame::ConfirmGetManaByAd() {
    // A second tap in quick succession is dropped here, so one press does not claim twice.
    if (!tapGuard.Pass("ConfirmGetManaByAd")) return;
    auto user = CurrentUserDataSys();
    if (!user || !user->viewUser) return;
    user->OnConfirmAdv2Mana();
    CallWapperFunction("RefreshTodyFreeMana", {});
}

void MainUIFrame::ConfirmGetSkipTicket() {
    if (!tapGuard.Pass("ConfirmGetSkipTicket")) return;
    auto user = CurrentUserDataSys();
    if (!user || !user->viewUser || !user->CheckEnoughMana(GameConfig::skipAdTicketPrice)) return;
    // Paid first, then credited, and only then is the toast put together, so the number it shows
    // is the new total. The save follows last and holds both changes.
    user->TryUseMana(GameConfig::skipAdTicketPrice);
    user->AddSkipAdTicket(GameConfig::skipAdTicketPricePackCount);
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("skipTicketBought") +
                      std::to_string(user->viewUser->skipAdTicket));
    CallWapperFunction("RefreshTodayAdvMana", {});
    SaveLoadMgr::SaveUserData(App::Game()->currentSaveSlotId);
}

void MainUIFrame::ConfirmBuyItemMsg(int32_t goodsType) {
    if (!tapGuard.Pass("ConfirmBuyItemMsg")) return;
    auto user = CurrentUserDataSys();
    Game* g = App::Game();
    IAPMgr* iap = g ? g->PurchaseMgr() : nullptr;
    const IAPMgr::ItemCostDiamond* cost = iap ? iap->GetItemCostDiamond(goodsType) : nullptr;
    // A goods type without a price takes no diamonds.
    if (!user || !user->viewUser || !cost || goodsType < 1 || goodsType > 6) return;
    if (!user->CheckEnoughMana(cost->price)) return;
    user->CostMana(cost->price);
    // Indexed by goods type, with slot 0 unused; the range check above keeps the index within the
    // table. Goods type 3, for example, adds stamina drinks and shows notice 6, and type 6 shows
    // notice 10. A new type needs the range check, this table and the switch changed together.
    static constexpr int kNotice[] = {0, 4, 5, 6, 7, 8, 10};
    switch (goodsType) {
        case 1: user->AddTrainBook(cost->count, 1); break;
        case 2: user->AddTrainBook(cost->count, 2); break;
        case 3: user->AddSteminaDrink(cost->count); break;
        case 4: user->IncreaseEnergy(cost->count, false); break;
        case 5: user->ChangeRemoteDice(cost->count); break;
        case 6: user->GetSaveTimeCard(); break;
    }
    UIUtil::ShowUnlockNotification(kNotice[goodsType], cost->count);
    CallWapperFunction("RefreshTodayAdvMana", {});
    SaveLoadMgr::SaveUserData(0);
}

// A user who skips adverts gets the reward at once. For anyone else this only asks for the advert,
// and nothing is credited at this point.
void MainUIFrame::OnConfirmAdv2Mana() {
    auto user = CurrentUserDataSys();
    Game* g = App::Game();
    if (!user || !user->viewUser || !g) return;
    if (g->SkipAdv()) user->OnAdv2ManaCompleted();
    else if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("getDiamond");
}

// Only asks the question. Whether a raise is already running and whether uses are left is checked
// on confirming, as both can change while the dialog is open.
void MainUIFrame::ClickRaisePriceByAdvBtn() {
    const auto& s = StringResMgr::Current();
    UIUtil::ShowAdv2RaisePriceDialog(
        "", s.GetMutiText("ask2RaisePrice"), s.GetMutiText("confirm"), "", [this] { OnConfirmRaisePrice(); }, nullptr);
}

void MainUIFrame::OnConfirmRaisePrice() {
    auto user = CurrentUserDataSys();
    // A raise already running ends this silently, while a used-up allowance, just below, is
    // explained with a toast.
    if (!user || !user->viewUser || user->IsRaisingPrice()) return;
    if (user->viewUser->timesLeftForAdv2RaisePrice <= 0) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("timeUsedUp"));
        return;
    }
    if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("raisePrice");
}

// From here to CloseGetPower the methods are plain relays: the view does the work and no state of
// this class changes.
void MainUIFrame::ShowBoxes() { CallWapperFunction("ShowBoxes", {}); }
void MainUIFrame::FoldBarMsg() { CallWapperFunction("FoldBar", {}); }
void MainUIFrame::HandleClickAdvBtn1Msg() { CallWapperFunction("ShowAdv4DiamondGroup", {}); }
void MainUIFrame::CloseAdv4DiamondMsg() { CallWapperFunction("HideAdv4DiamondGroup", {}); }
void MainUIFrame::HideAdvShop() { CallWapperFunction("HideAdvShopGroup", {}); }
void MainUIFrame::OpenTutorial() { CallWapperFunction("OpenTutorial", {}); }
void MainUIFrame::CloseTutorial() { CallWapperFunction("CloseTutorial", {}); }
// The argument is a step, 1 forward and -1 back. The current page is not kept here, so staying
// within the first and last page is left to the view.
void MainUIFrame::NextTutorial() { CallWapperFunction("SwitchTutorialPage", engine::Variant(1)); }
void MainUIFrame::PrevTutorial() { CallWapperFunction("SwitchTutorialPage", engine::Variant(-1)); }
void MainUIFrame::HideTicket() { CallWapperFunction("HideTicket", {}); }
void MainUIFrame::BtnHongbaoMsg() { CallWapperFunction("ShowHongbao", {}); }
void MainUIFrame::CloseGetPower() { CallWapperFunction("HideAd2RecoverAccelerationPower", {}); }
// The diamond and power buttons of an earlier layout: the view has no page to change to.
void MainUIFrame::HandleBuyPowerMsg() {
    if (GuideRunning()) return;
    startPageIndex = 0;
    CallWapperFunction("ChangeFrame", {});
}
void MainUIFrame::HandleBuyCoinMsgMsg() { HandleBuyPowerMsg(); }
void MainUIFrame::TryGetMoreMana() {
    if (auto u = CurrentUserDataSys()) u->TryGetMoreDiamondByAdv();
}
void MainUIFrame::ClickGetMoneyByAdvBtn() {
    if (auto u = CurrentUserDataSys()) u->ShowAdv2CoinDlg();
}
void MainUIFrame::ClickPromotionByAdvBtn() {
    if (auto u = CurrentUserDataSys()) u->ShowAdv2RecoverFatigueDlg();
    // The button goes as soon as the dialog has been asked for. Check2ShowGetMoneyByAdv decides on
    // a later activation whether it comes back.
    CallWapperFunction("ShowPromotionByAdvBtn", engine::Variant(false));
}
// The collection book is not open yet; its notice is a fixed text until the book comes.
void MainUIFrame::BtnCodeMsg() { UIUtil::ShowToast("图鉴尚未开放"); }

void MainUIFrame::GetPowerByAdv() {
    if (!IsActive()) return;
    if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("recoverPower");
    // The prompt closes without waiting for the advert to end; the refill itself is the work of
    // OnAdv2PowerCompeted.
    CallWapperFunction("HideAd2RecoverAccelerationPower", {});
}

// Ties message names to methods. The table is built on the first call and then shared, so
// registering and unregistering work through the same entries. Each entry receives the frame as an
// argument and captures nothing, which lets one static table serve whichever frame is registered.
const FrameCommandTable<MainUIFrame>& MainUIFrame::Commands() {
    static const FrameCommandTable<MainUIFrame> table = {
        {"BuyManaMsg", [](MainUIFrame& f, GUIMsg&) { f.HandleBuyManaMsgMsg(); }},
        {"BuyIAPItemMsg", [](MainUIFrame& f, GUIMsg& m) { f.HandleBuyIAPItemMsgMsg(IntOf(m)); }},
        {"HoldAcceleration", [](MainUIFrame& f, GUIMsg&) { f.HoldAcceleration(); }},
        {"ReleaseAcceleration", [](MainUIFrame& f, GUIMsg&) { f.ReleaseAcceleration(); }},
        {"ClickAcceleration", [](MainUIFrame& f, GUIMsg&) { f.ClickAcceleration(); }},
        {"CloseGetPowerMsg", [](MainUIFrame& f, GUIMsg&) { f.CloseGetPower(); }},
        {"GetPowerByAdvMsg", [](MainUIFrame& f, GUIMsg&) { f.GetPowerByAdv(); }},
        {"ClickWorldMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickWorldMsg(); }},
        {"ClickStaffMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickStaffMsg(); }},
        {"ClickReviewMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickReviewMsg(); }},
        // The buttons of the activity screens.
        {"BtnMailMsg",
         [](MainUIFrame& f, GUIMsg&) {
             // Entries that open a frame directly have no method to check for them, so they test
             // here that this screen is active and has an owner.
             if (f.active && f.Owner()) f.Owner()->Active(GUIFrameID::MailFrame);
         }},
        {"ClickTaskMsg",
         [](MainUIFrame& f, GUIMsg&) {
             if (f.active && f.Owner()) f.Owner()->Active(GUIFrameID::TaskFrame);
         }},
        {"SignInRewardMsg",
         [](MainUIFrame& f, GUIMsg&) {
             // HandleSignInRewardMsg does not look at the active flag itself, so the entry does
             // it.
             if (f.active) f.HandleSignInRewardMsg();
         }},
        {"ClickFoodMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickFoodMsg(); }},
        {"BtnSettingMsg", [](MainUIFrame& f, GUIMsg&) { f.BtnSettingMsg(); }},
        {"BtnShowBoxesMsg", [](MainUIFrame& f, GUIMsg&) { f.ShowBoxes(); }},
        {"FoldBarMsg", [](MainUIFrame& f, GUIMsg&) { f.FoldBarMsg(); }},
        {"ClickAdvBtn1Msg", [](MainUIFrame& f, GUIMsg&) { f.HandleClickAdvBtn1Msg(); }},
        {"CloseAdv4DiamondMsg", [](MainUIFrame& f, GUIMsg&) { f.CloseAdv4DiamondMsg(); }},
        {"Try2GetFreeDiamondMsg", [](MainUIFrame& f, GUIMsg&) { f.OnConfirmAdv2Mana(); }},
        {"OpenDebugToolMsg", [](MainUIFrame& f, GUIMsg&) { f.HandleOpenDebugToolMsg(); }},
        {"BuyPowerMsg", [](MainUIFrame& f, GUIMsg&) { f.HandleBuyPowerMsg(); }},
        {"BuyCoinMsg", [](MainUIFrame& f, GUIMsg&) { f.HandleBuyCoinMsgMsg(); }},
        {"CloseAdvShopMsg", [](MainUIFrame& f, GUIMsg&) { f.HideAdvShop(); }},
        {"ConfirmGetManaByAdMsg", [](MainUIFrame& f, GUIMsg&) { f.ConfirmGetManaByAd(); }},
        {"ConfirmGetSkipTicketMsg", [](MainUIFrame& f, GUIMsg&) { f.ConfirmGetSkipTicket(); }},
        {"ConfirmBuyItemMsg", [](MainUIFrame& f, GUIMsg& m) { f.ConfirmBuyItemMsg(IntOf(m)); }},
        {"TryGetMoreManaMsg", [](MainUIFrame& f, GUIMsg&) { f.TryGetMoreMana(); }},
        {"OnBankGetAdvBoxMsg", [](MainUIFrame& f, GUIMsg&) { f.OnAdvCompletedForBankAdvBox(); }},
        {"OpenPromotionMsg", [](MainUIFrame& f, GUIMsg&) { f.OpenPromotionMsg(); }},
        {"ClosePromotionMsg", [](MainUIFrame& f, GUIMsg&) { f.ClosePromotionMsg(); }},
        {"Try2GetPromotionItemMsg", [](MainUIFrame& f, GUIMsg&) { f.Try2GetPromotionItemMsgs(); }},
        {"ClickDailyInfoMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickDailyInfoMsg(); }},
        {"ClickGetMoneyByAdvBtnMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickGetMoneyByAdvBtn(); }},
        {"ClickRaisePriceByAdvBtnMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickRaisePriceByAdvBtn(); }},
        {"ClickPromotionByAdvBtnMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickPromotionByAdvBtn(); }},
        {"ShowAdv2SaveTimeCardDlg",
         [](MainUIFrame& f, GUIMsg&) {
             if (auto u = CurrentUserDataSys()) u->ShowAdv2SaveTimeCardDlg();
             f.CallWapperFunction("HideAirDrop", {});
         }},
        {"OpenTutorialMsg", [](MainUIFrame& f, GUIMsg&) { f.OpenTutorial(); }},
        {"CloseTutorialMsg", [](MainUIFrame& f, GUIMsg&) { f.CloseTutorial(); }},
        {"NextTutorialMsg", [](MainUIFrame& f, GUIMsg&) { f.NextTutorial(); }},
        {"PrevTutorialMsg", [](MainUIFrame& f, GUIMsg&) { f.PrevTutorial(); }},
        {"HideTicketMsg", [](MainUIFrame& f, GUIMsg&) { f.HideTicket(); }},
        {"TraceTicketMsg", [](MainUIFrame& f, GUIMsg&) { f.TraceTicketOwner(); }},
        {"BtnCodeMsg", [](MainUIFrame& f, GUIMsg&) { f.BtnCodeMsg(); }},
        {"BtnHongbaoMsg", [](MainUIFrame& f, GUIMsg&) { f.BtnHongbaoMsg(); }},
        {"OpenCommersialMsg", [](MainUIFrame& f, GUIMsg& m) { f.OpenCommersialMsg(IntOf(m)); }},
        {"ShowDiscountMsg", [](MainUIFrame& f, GUIMsg&) { f.ShowDiscountMsg(); }},
        {"ClickOfflineBenifitBtn",
         [](MainUIFrame& f, GUIMsg&) {
             if (!f.active) return;
             if (auto u = CurrentUserDataSys()) u->ShowOfflineBenefitsDlg();
             // The button is taken away once the dialog has been asked for, so the same income is
             // not offered a second time from here.
             f.ShowOfflineBenifitBtn(false);
         }},
    };
    return table;
}

// The level-1 chapters: crew for the first route, then its flights. The
// starters of the later levels come with the screens their guides lead through.
void MainUIFrame::CheckNiewbieGuide() {
    if (!active) return;
    Game* g = App::Game();
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    auto user = CurrentUserDataSys();
    // An open dialog puts the check off; the next activation or first take-off notice runs it
    // again.
    if (!guide || !user || !user->viewUser || UIUtil::IsAnyDialog()) return;
    // The view gets the first chance to start a guide, so whether one is running is tested after
    // this call and not before.
    CallWapperFunction("Check2ActivateNBG", {});
    if (guide->IsDoingGuide()) return;
    const int32_t level = user->Company().Level();
    if (level == 2) {
        auto r2 = user->GetRoute(kSecondRoute);
        // At level 2 a second route without active flights leads to guide 51011, once. If it
        // already flies, or is not there at all, the missing object 16001 leads to 51005; that
        // guide needs no "done" test, because owning the object ends the condition.
        if (r2 && r2->ActivatedFlightCount() == 0) {
            if (!guide->IsGuideDone(51011)) guide->ActiveGuides(51011);
        } else if (!user->GetContainerObject(16001, 1)) {
            guide->ActiveGuides(51005);
        }
    } else if (level == 3) {
        Game* gm = App::Game();
        const bool signInOpen = gm && gm->GUIFrameMgr() && gm->GUIFrameMgr()->IsActive(GUIFrameID::SignInRewardFrame);
        // Guide 51004 follows on 52008 and waits while the sign-in screen is open.
        if (guide->IsGuideDone(52008) && !signInOpen) guide->ActiveGuides(51004);
    } else if (level == 4) {
        CheckDeskUpgradeGuide(*guide, *user);
    }
    if (level == 1) CheckLevel1Guides(*guide, *user);
    // Whichever chapter started, the tutorial bubble and the advert shop make way for it.
    if (guide->IsDoingGuide()) {
        CallWapperFunction("CloseTutorial", {});
        CallWapperFunction("HideAdvShopGroup", {});
    }
}

// Level 1: crew for the first route, then its flights, then the second route.
void MainUIFrame::CheckLevel1Guides(NewbieGuideMgr& guide, DataSysUser& user) {
    // The first route's crew and flights choose the step. With no active flight, an empty crew
    // gives 50001, a pilot alone 50002, and pilot and hostess together 50003.
    if (auto r = user.GetRoute(kFirstRoute)) {
        const int32_t f = r->ActivatedFlightCount();
        const bool pilot = r->pilot != nullptr, hostess = r->hostress != nullptr;
        if (!pilot && !hostess && f == 0) guide.ActiveGuides(50001);
        else if (pilot && !hostess && f == 0) guide.ActiveGuides(50002);
        else if (pilot && hostess && f == 0) guide.ActiveGuides(50003);
        else if (r->GetTotalTakeOffCount() == 1) {
            if (f == 1) guide.ActiveGuides(51002);
            else if (f == 2) {
                if (!guide.IsGuideDone(51006)) guide.ActiveGuides(51006);
                else if (!guide.IsGuideDone(51003)) guide.ActiveGuides(51003);
            }
        }
    }
    // With a flight active on the second route, 51009 is started unless done; with none, 51006 is.
    // A route that is not in the user's data skips its block.
    if (auto r2 = user.GetRoute(kSecondRoute)) {
        if (r2->ActivatedFlightCount() != 0) {
            if (!guide.IsGuideDone(51009)) guide.ActiveGuides(51009);
        } else if (!guide.IsGuideDone(51006)) {
            guide.ActiveGuides(51006);
        }
    }
}

// The check-in desk upgrade guide: the camera goes to desk 1, with cash enough for the upgrade it teaches.
void MainUIFrame::CheckDeskUpgradeGuide(NewbieGuideMgr& guide, DataSysUser& user) {
    auto desk = user.GetContainerObject(10001, 1);
    // Starts only after guide 52007 and while part 11001 of desk 1 is still at level 1 or below.
    // At level 2 the upgrade has been made, so the guide does not come again.
    if (!guide.IsGuideDone(52007) || !desk || desk->GetChildLevel(11001) > 1) return;
    // Comes before the guide starts, so the cash is there when the player is led to the upgrade.
    user.TopUpCash(50, 100);
    // Without the desk in the scene the camera stays; the guide still starts. Our scene names
    // desk 1 after its level row.
    engine::GameObject* obj = engine::GameObject::FindInScene(kDeskOneObjectName);
    if (NormalCamAI* ai = obj ? AirportCam() : nullptr) ai->AutoMoveCam2NewPos(obj->transform()->position());
    guide.ActiveGuides(51010);
}

// Returns true when the function is locked, and has then already shown the reason, so callers just
// return. The flag passed in decides; the levels serve the text only. For function 13, open from
// level 5, with a company at level 3, the name comes from "unlockFunc13" and "needLevel" is filled
// with 5 and 3. Without user data the company level reads as 0.
bool MainUIFrame::FunctionLocked(int32_t functionId, bool unlocked) const {
    if (unlocked) return false;
    auto user = CurrentUserDataSys();
    const StringResMgr& s = StringResMgr::Current();
    const std::string need =
        ModelContext::Format(s.GetMutiText("needLevel"),
                             {std::to_string(GameDesignHolder::Current().GetFunctionUnlockLevel(functionId)),
                              std::to_string(user ? user->Company().Level() : 0)});
    UIUtil::ShowToast("【" + s.GetMutiText("unlockFunc" + std::to_string(functionId)) + "】" + need);
    return true;
}

void MainUIFrame::ClickFoodMsg() {
    constexpr int32_t kFoodFunction = 13;
    auto user = CurrentUserDataSys();
    if (!active || !user || !Owner()) return;
    if (FunctionLocked(kFoodFunction, user->viewUser->bFood)) return;
    // Set before the frame opens, so that it starts on its first page and not on one chosen
    // earlier.
    if (FoodFrame::Instance) FoodFrame::Instance->startPageIndex = 0;
    Owner()->Active(GUIFrameID::FoodFrame);
}

void MainUIFrame::HandleSignInRewardMsg() {
    auto user = CurrentUserDataSys();
    if (!user || !Owner()) return;
    if (!user->viewUser->bSignIn) {
        // The bSignIn flag is what locks the entrance; this row only supplies the level for the
        // message, and a missing row prints 0.
        auto row = GameDesignHolder::Current().GetFunctionUnlock(4);
        const std::string text = StringResMgr::Current().GetMutiText("sys_hint_functionUnlock4Level");
        const auto at = text.find("{0}");
        // Puts the level in place of the three characters "{0}". In "Level {0} needed" the mark is
        // found at 6, the text goes on from 9, and level 2 gives "Level 2 needed". A text without
        // the mark is shown as it is.
        UIUtil::ShowToast(at == std::string::npos
                              ? text
                              : text.substr(0, at) + std::to_string(row ? row->level : 0) + text.substr(at + 3));
        return;
    }
    // The event entrance's first page is the sign-in row: this screen stands for it.
    Owner()->Active(GUIFrameID::SignInRewardFrame);
}
