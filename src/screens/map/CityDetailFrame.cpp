/*
 * Runs the city screen that lies over the board. Messages from the view arrive in Handle, which
 * starts throws, investments and dialogs, while the board reports a token's start and arrival
 * through OnPlayerGoStart and OnPlayerGoDone. An arrival raises the route's exploration, lets the
 * tile act first, and then unlocks a spot, keeps that unlock for later, or grants a small reward.
 * The offered building is kept in the investItem fields between OfferInvestment and Invest. Paths
 * that finish an arrival must tell DoRiVazuMgr that the move's event is over. View updates go by
 * operation name and are dropped while the screen is inactive.
 */
#include "screens/map/CityDetailFrame.h"

#include "screens/ScreenNotices.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GameStates.h"
#include "app/SysUtil.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/ScreenWatch.h"
#include "engine/core/Time.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"
#include "screens/map/DoRiVazuMgr.h"
#include "screens/map/DoRiVazuPlayer.h"

#include "engine/core/GameObject.h"
#include "online/AnalyticsUtil.h"
#include "screens/main/ShopFrame.h"
#include "scene/map/MapMark3D.h"
#include "screens/routes/RouteDetailFrame.h"

namespace {
// This table is used both to register and to unregister, and Handle compares against the same
// strings. A message added here needs its branch there, and a branch without an entry here is not
// reached.
const char* const kMsgs[] = {
    "CloseCityDetailMsg",  "UpgradeCityChildObjMsg", "ClickCitySpotMsg",    "HideCitySpotMsg",
    "HideCityItemMsg",     "CloseInvestDetailMsg",   "ClickRouteDetailMsg", "CityGoMsg",
    "CloseGetEngergyMsg",  "GetEnergyByAdvMsg",      "HoldGoBtn",           "ReleaseGoBtn",
    "SwitchRemoteDiceMsg", "ClickRemoteDiceMsg",     "ClickCityItemMsg",    "CheckPassengerCountMsg",
    "ClickHintMsg",        "ClickLocationMsg",       "BuyManaMsg",          "ClickPromotionByAdvBtnMsg"};
// Seconds the go button must be held before the board starts rolling by itself.
constexpr float kHoldToAuto = 1.5f;
// The board's guides: its first visit, its remote die, and the first investment.
constexpr int32_t kGuideBoard = 52010, kGuideRemoteDice = 52011, kGuideInvest = 52009, kGuideWorldMap = 52008;
// The shop's guide that comes before any purchase from the board.
constexpr int32_t kGuideShop = 51003;
constexpr const char* kPageName = "cityDetailUI";

std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
void PlaySound(const std::string& name) { SoundControl::PlayEffect(name); }
int32_t Slot() {
    Game* g = App::Game();
    return g ? g->currentSaveSlotId : 0;
}
NewbieGuideMgr* Guide() {
    Game* g = App::Game();
    return g ? g->NewbieGuideMgr() : nullptr;
}
// Without a guide manager no guide counts as running, so the actions that test this stay
// available.
bool DuringGuide() { return Guide() && Guide()->IsDoingGuide(); }
bool FrameOpen(int id) { return Frames() && Frames()->IsActive(id); }
}  // namespace

CityDetailFrame::CityDetailFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
    MapTouchListener::Install(this);
}

// Notices can come while the screen is closed, so the energy display is touched just when the
// screen is shown and an instance exists.
void CityDetailFrame::OnChange(const ChangeNotice& n) {
    const bool shown = ScreenShown(GUIFrameID::CityDetailFrame);
    switch (n.what) {
        case Change::Energy:
            if (shown && Instance) Instance->RefreshEnergy();
            break;
        // A level-up over the city detail stops the board; over the main screen it does not.
        case Change::LevelReached:
            if (!ScreenShown(GUIFrameID::MainUIFrame) && shown) EndBoardAutoMove();
            break;
        // The board rolls on until a finished job's news is confirmed.
        case Change::NewsConfirmed: EndBoardAutoMove(); break;
        default: break;
    }
}

// Both global pointers are cleared only if they still name this object, so destroying an old
// screen does not unhook a newer one.
CityDetailFrame::~CityDetailFrame() {
    if (Instance == this) Instance = nullptr;
    if (MapTouchListener::Current() == this) MapTouchListener::Install(nullptr);
}

void CityDetailFrame::PreActive() {
    GUIFrame::PreActive();
    if (Root()) StackOverRouteDetail();
}

void CityDetailFrame::StackOverRouteDetail() {
    // When both screens are open, this one is raised by 10 and the route detail goes back to its
    // own depth, which puts the city on top.
    if (!FrameOpen(GUIFrameID::RouteDetailFrame) || !RouteDetailFrame::Instance) return;
    ChangePanelDepth(10);
    RouteDetailFrame::Instance->RecoverPanelDepth();
}

void CityDetailFrame::OnActivated() {
    GUIFrame::OnActivated();
    bPendingUnlockSpotEvent = false;
    bHoldingGoBtn = false;
    // Equal depths mean that PreActive did not raise the panel, for instance because there was no
    // root yet. The test keeps the 10 from being added twice.
    if (InitialPanelDepth() == CurrentPanelDepth()) StackOverRouteDetail();
    auto user = CurrentUserDataSys();
    // Saved only when the mark reports a change, so later visits do not write the save again.
    if (user && user->viewUser && user->MarkCityDetailEntered()) SaveLoadMgr::SaveUserData(Slot());
    StartCityGuides();
    AnalyticsUtil::Track("page_start", "page", std::string(kPageName));
    UIUtil::RefreshResbarBuyBtn();
}

// The board's guides point at the board, so they start only where it is shown:
// opened from a route detail in the airport, the screen has no board beneath.
void CityDetailFrame::StartCityGuides() {
    NewbieGuideMgr* guide = Guide();
    auto user = CurrentUserDataSys();
    if (!guide || guide->IsDoingGuide() || !user || user->Company().currentLevel < 4) return;
    if (GameStates::Get().ActiveStateId() != GameStateID::ST_MAP) return;
    // At most one guide starts per opening. The remote die's guide waits until the board's guide
    // is done, so it can come at the next opening at the earliest.
    if (!guide->IsGuideDone(kGuideBoard)) {
        guide->ActiveGuides(kGuideBoard);
    } else if (!guide->IsGuideDone(kGuideRemoteDice)) {
        // The die is handed over and drawn before the guide starts, so that the guide has
        // something to point at. The guide starts even if no die was given.
        if (user->GiveGuideRemoteDie()) View("RefreshRemoteDice");
        guide->ActiveGuides(kGuideRemoteDice);
    }
}

void CityDetailFrame::DeActive() {
    GUIFrame::DeActive();
    GameStates::Get().MapMarkerLevelChanged(cityDetailId);
    if (auto user = CurrentUserDataSys()) {
        user->Company().CheckUpgradeLevel();
        // The cash listener captures this screen, so it is taken off when the screen closes. A
        // token of -1 means that no listener is set and lets the next offer add one.
        if (cashToken >= 0) user->Company().OnCashChange.Remove(cashToken);
    }
    cashToken = -1;
    AnalyticsUtil::Track("page_end", "page", std::string(kPageName));
}

void CityDetailFrame::Update() {
    GUIFrame::Update();
    if (!active || !bHoldingGoBtn) return;
    timeHoldingGoBtn += engine::Time::deltaTime;
    // The hold must exceed 1.5 seconds. Clearing the flag here makes one long press start the
    // automatic move once, and not again on each following frame.
    if (timeHoldingGoBtn > kHoldToAuto) {
        if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->StartAutoMove();
        bHoldingGoBtn = false;
        View("OnEndHoldGoBtn");
        View("OnStartAutoMove");
    }
}

void CityDetailFrame::RefreshEnergy() {
    ScreenWatch::Note("CityDetailFrame::energyRefreshes");
    if (active) View("RefreshEnergy");
}

void CityDetailFrame::OnEndAutoMove() {
    if (active) View("OnEndAutoMove");
}

// Can be called without a city screen: the board stops in any case, and the view is told just when
// an instance exists.
void CityDetailFrame::EndBoardAutoMove() {
    if (!DoRiVazuMgr::instance) return;
    DoRiVazuMgr::instance->EndAutoMove();
    if (Instance) Instance->OnEndAutoMove();
}

void CityDetailFrame::RefreshPercent() {
    if (active) View("RefreshPercent");
}

void CityDetailFrame::FoldRemoteDice() {
    if (active) View("FoldRemoteDice");
}

void CityDetailFrame::OnTouchOverCityDetail(engine::GameObject* widget) {
    // Walks from the touched widget up through its parents, so a touch on the dice panel or
    // anything inside it leaves it open. A touch without a widget, or a panel that can't be found,
    // folds it.
    engine::GameObject* dice = Root() ? Root()->Find("BottomArea/remoteDice") : nullptr;
    for (engine::GameObject* g = widget; g; g = g->parent())
        if (g == dice) return;
    FoldRemoteDice();
}

void CityDetailFrame::OnPromotionByAdvCompleted() {
    if (!active) return;
    View("ShowPromotionByAdvBtn", engine::Variant(false));
    View("RefreshPercent");
}

// The energy is refilled even if the screen closed while the advert played; just the redraw and
// the toast need an instance.
void CityDetailFrame::OnAdv2EnergyCompeted() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    user->RecoveryFullEnergy();
    if (Instance) {
        Instance->RefreshEnergy();
        UIUtil::ShowToast(Text("energyRecovered"));
    }
}

// The view exists only while the screen is open; calls from the board or the model in between are dropped.
void CityDetailFrame::View(const std::string& op, const engine::Variant& arg) {
    if (active) CallWapperFunction(op, arg);
}

void CityDetailFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg& msg) { Handle(n, msg); });
}

void CityDetailFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void CityDetailFrame::Handle(const std::string& n, GUIMsg& msg) {
    // Null for a message that carries no parameters, so the branches that read a number test it
    // first.
    auto* q = dynamic_cast<QuickParamMsg*>(&msg);
    DoRiVazuMgr* board = DoRiVazuMgr::instance;
    auto user = CurrentUserDataSys();
    if (n == "CloseCityDetailMsg") {
        if (board) board->EndAutoMove();
        if (GUIFrameMgr* f = Frames()) f->DeActive(id);
        // The map is brought back only in the map state. Opened from another state, the screen
        // just closes and uncovers what lies beneath.
        if (GameStates::Get().ActiveStateId() == GameStateID::ST_MAP) {
            if (LevelInfo::instance) LevelInfo::instance->SetCityMode(false);
            if (GUIFrameMgr* f = Frames()) f->Active(GUIFrameID::MapFrame);
        }
    } else if (n == "UpgradeCityChildObjMsg") {
        Invest();
    } else if (n == "ClickCitySpotMsg") {
        // Spots count from 0 and must lie below the spot level: at level 3, spots 0, 1 and 2 open
        // and spot 3 does nothing.
        if (q && selectedCityRoute && !UIUtil::IsAnyDialog() && !FrameOpen(GUIFrameID::LevelPreviewFrame) &&
            q->_int < selectedCityRoute->GetCitySpotLevel())
            View("ShowSpotDetail", engine::Variant(q->_int));
    } else if (n == "ClickCityItemMsg") {
        // The building type travels in the integer and the tile in the float, which is cut back to
        // a whole number here.
        if (q) ShowBuildingInfo(q->_int, static_cast<int32_t>(q->_float));
    } else if (n == "HideCitySpotMsg") {
        View("HideSpotDetail");
        // Closing the spot detail ends the event of the arrival that unlocked it. UnlockSpot does
        // not report this itself, so without this call the board would not hear of it.
        if (board) board->OnMoveDoneEventCompleted();
        if (spotJustUnlocked && AdsMgr::instance) AdsMgr::instance->TryShowInterstitialAd();
    } else if (n == "HideCityItemMsg") {
        View("HideCityItemDetail");
    } else if (n == "CloseInvestDetailMsg") {
        // The listener serves the investment panel, so it goes when the panel closes. The next
        // offer sets a new one.
        if (user && cashToken >= 0) user->Company().OnCashChange.Remove(cashToken);
        cashToken = -1;
        View("HideInvestDetail");
    } else if (n == "ClickRouteDetailMsg") {
        if (RouteDetailFrame::Instance && Frames()) {
            RouteDetailFrame::Instance->myRoute = selectedCityRoute;
            Frames()->Active(GUIFrameID::RouteDetailFrame);
        }
    } else if (n == "CityGoMsg") {
        // A tap during an automatic move only stops it; the throw needs another tap. Plain throws
        // pass 0 where RemoteThrow passes the chosen face.
        if (board && board->EndAutoMove()) {
            View("OnEndAutoMove");
        } else if (board) {
            board->TryStartGo(0);
            View("FoldRemoteDice");
        }
    } else if (n == "CloseGetEngergyMsg") {
        View("HideAd2RecoverEnergy");
    } else if (n == "GetEnergyByAdvMsg") {
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("recoverEnergy");
        View("HideAd2RecoverEnergy");
    } else if (n == "HoldGoBtn") {
        // No hold starts during a guide or with no energy left, so Update has no time to count.
        if (DuringGuide() || !user || user->Company().energy == 0) return;
        timeHoldingGoBtn = 0.0f;
        bHoldingGoBtn = true;
        View("OnStartHoldGoBtn");
    } else if (n == "ReleaseGoBtn") {
        if (DuringGuide()) return;
        bHoldingGoBtn = false;
        View("OnEndHoldGoBtn");
    } else if (n == "SwitchRemoteDiceMsg") {
        // Without a remote die the button leads to a dialog that offers the shop, and the dice
        // panel stays as it is.
        if (user && user->Company().remoteDice >= 1) {
            View("SwitchRemoteDice");
        } else {
            // The shop opens on its items, over this screen.
            UIUtil::ShowCommonDialog(Text("notEnoughRemote"), [] {
                if (!ShopFrame::Instance || !Frames()) return;
                ShopFrame::Instance->bShowItemGroupAtStart = true;
                Frames()->Active(GUIFrameID::ShopUIFrame);
            });
        }
    } else if (n == "ClickRemoteDiceMsg") {
        if (q) RemoteThrow(q->_int);
    } else if (n == "CheckPassengerCountMsg") {
        ShowPassengerEstimate();
    } else if (n == "ClickHintMsg") {
        if (board) board->EndAutoMove();
        View("OnEndAutoMove");
        UIUtil::ShowNPCDialog(1107, 0, nullptr, 0, true);
    } else if (n == "ClickLocationMsg") {
        if (auto city = GameDesignHolder::Current().GetCityById(cityDetailId))
            UIUtil::ShowNPCDialog(Text(("cityLocation_" + std::to_string(city->locationType)).c_str()), 0, nullptr, 0,
                                  true);
    } else if (n == "BuyManaMsg") {
        BuyMana();
    } else if (n == "ClickPromotionByAdvBtnMsg") {
        if (user) user->ShowAdv2PromotionDlg();
        // The button goes away whether or not the advert is then watched.
        View("ShowPromotionByAdvBtn", engine::Variant(false));
    }
}

void CityDetailFrame::ShowPassengerEstimate() {
    auto route = selectedCityRoute;
    if (!route) return;
    // The status is part of the text key and also decides the values filled in. Status 0 takes the
    // name and the passengers per day; 1 and 2 take the days left as well, so status 2 fills
    // estimatePassengerDetail2 with three values. Other statuses show their text as it stands.
    const int32_t status = route->hotnessStatus;
    const std::string text = Text(("estimatePassengerDetail" + std::to_string(status)).c_str());
    const std::string perDay = std::to_string(route->GetRealPassengerCountPerDay());
    std::string shown = text;
    if (status == 0) shown = ModelContext::Format(text, {route->Name(), perDay});
    else if (status == 1 || status == 2)
        shown = ModelContext::Format(text, {route->Name(), perDay, std::to_string(route->HotnessLeftDays())});
    UIUtil::ShowNPCDialog(shown, 0, nullptr, 0, true);
    if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->EndAutoMove();
    View("OnEndAutoMove");
}

// Diamonds are bought in the shop, which reopens this screen when it closes on the world map.
void CityDetailFrame::BuyMana() {
    NewbieGuideMgr* guide = Guide();
    // Blocked while a guide runs and, as long as guides are enabled, until the shop's own guide is
    // done.
    if (DuringGuide() || (guide && guide->bEnable && !guide->IsGuideDone(kGuideShop))) return;
    Game* g = App::Game();
    if (!g || !g->IsIAPEnabled() || !Frames()) return;
    Frames()->Active(GUIFrameID::ShopUIFrame);
    Frames()->DeActive(id);
}

// The die is taken only when its throw starts: a throw refused while the token
// walks or for want of energy keeps it.
void CityDetailFrame::RemoteThrow(int32_t face) {
    DoRiVazuMgr* board = DoRiVazuMgr::instance;
    auto user = CurrentUserDataSys();
    if (!board || !user) return;
    // As with the go button, a tap during an automatic move only stops it: no die is thrown or
    // taken.
    if (board->EndAutoMove()) {
        View("OnEndAutoMove");
        return;
    }
    if (user->Company().remoteDice <= 0) return;
    // The panel switches before the throw is tried, so it does so even when the board refuses. The
    // number of dice is redrawn afterwards in both cases.
    View("SwitchRemoteDice");
    if (board->TryStartGo(face)) user->ChangeRemoteDice(-1);
    View("RefreshRemoteDice");
}

// The board stops rolling first, so the token does not move on behind the advert panel.
void CityDetailFrame::ShowEnergyByAdv() {
    if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->EndAutoMove();
    View("OnEndAutoMove");
    View("ShowAd2RecoverEnergy");
}

void CityDetailFrame::OnPlayerGoStart() { View("EnableGoBtn", engine::Variant(false)); }

void CityDetailFrame::OnPlayerGoDone() {
    View("EnableGoBtn", engine::Variant(true));
    RefreshEnergy();
    auto route = selectedCityRoute;
    if (!route) return;
    // The spot level is read before and after the exploration step, since a rise between the two
    // is the sign of an unlock. Going from 2 to 3 unlocks spot 2, the old level being the index of
    // the new spot.
    const int32_t s0 = route->GetCitySpotLevel();
    route->IncreaseExploration();
    const int32_t s1 = route->GetCitySpotLevel();
    RefreshPercent();
    DoRiVazuMgr* board = DoRiVazuMgr::instance;
    const bool handled = HandlePlayerStopAtTile(board ? board->currentPlayerTile : 0);
    // An unlock left over from an earlier arrival is dropped; the branches below set it anew if
    // this one needs it.
    bPendingUnlockSpotEvent = false;
    Check2ShowPromotionByAdv();
    if (!handled) {
        if (s1 > s0) {
            UnlockSpot(s0);
        } else if (auto user = CurrentUserDataSys()) {
            // Dice gets 100 when no food is in use and 95 otherwise. A roll that fails gives food
            // instead of coins.
            const bool coins = SysUtil::Dice(user->GetFoodsInUse().Count() == 0 ? 100 : 95);
            if (coins) {
                GetResource(1, user->CalcCityMoveCommonIncome(), 0);
            } else {
                int32_t food = 0, count = 0;
                user->CalcCityMoveGetFood(food, count);
                GetResource(4, count, food);
            }
        }
    } else if (s1 > s0) {
        // The tile has already opened something of its own, so the unlock waits until
        // CheckPendingUnlockSpot shows it. The old level is stored because the route has moved on.
        bPendingUnlockSpotEvent = true;
        pendingUnlockSpotLevel = s0;
    }
}

// True means that the tile takes over the arrival; false lets OnPlayerGoDone go on with the spot
// unlock or the ordinary reward. A tile the board does not know, or a type without an action,
// gives false.
bool CityDetailFrame::HandlePlayerStopAtTile(int32_t tile) {
    DoRiVazuMgr* board = DoRiVazuMgr::instance;
    auto* info = board ? board->GetTileByIdx(tile) : nullptr;
    GUIFrameMgr* f = Frames();
    if (!info) return false;
    using T = DoRiVazuMgr::TileType;
    switch (info->type) {
        case T::hotel: return OfferInvestment(13004, tile);
        case T::shopping: return OfferInvestment(13001, tile);
        case T::transport: return OfferInvestment(13002, tile);
        case T::luck:
            if (f) f->Active(GUIFrameID::LotteryFrame);
            return true;
        case T::punish:
            if (f) f->Active(GUIFrameID::EscapeGameFrame);
            return true;
        case T::promotion:
            // A route that is already hot gets a toast instead of the promotion game, and the
            // false result still brings the ordinary reward.
            if (selectedCityRoute && selectedCityRoute->IsHot()) {
                UIUtil::ShowToast(Text("promotionUI5"));
                return false;
            }
            if (f) f->Active(GUIFrameID::PromotionGameFrame);
            return true;
        case T::card:
            if (f) f->Active(GUIFrameID::CardGameFrame);
            return true;
        default: return false;
    }
}

bool CityDetailFrame::OfferInvestment(int32_t type, int32_t tile) {
    auto route = selectedCityRoute;
    // The type becomes an index: 13001 gives 0, 13002 gives 1 and 13004 gives 3. A smaller type
    // would turn into a huge unsigned number, which the range test below refuses.
    const size_t slot = static_cast<size_t>(type - 13001);
    if (!route || slot >= route->cityUpgradableItems.size()) return false;
    // The first search is for a building of this type already standing on the tile. Ordinals start
    // at 1, and entries without a sub-level are passed over.
    const int32_t n = route->cityUpgradableItems[slot];
    bool found = false;
    for (int32_t k = 1; k <= n; ++k) {
        if (route->GetCityInvestTile(type, k) != tile) continue;
        const int32_t u = route->GetCityInvestSubLevel(type, k);
        if (u < 1) continue;
        // Sub-levels 1 and 2 can still be raised. Above that there is nothing to offer, and the
        // arrival falls back to its ordinary reward.
        if (u > 2) return false;
        investItemBuildingType = type;
        investItemBuildingLevel = k;
        investItemBuildingSubLevel = u;
        found = true;
        break;
    }
    if (!found) {
        // Each further building of a type needs one more spot.
        if (route->GetCitySpotLevel() < n) return false;
        // Sub-level 0 tells Invest to build instead of upgrade. The level holds the present count,
        // which Invest raises after a successful purchase: with two buildings it is 2 here and 3
        // once the new one stands.
        investItemBuildingType = type;
        investItemBuildingLevel = n;
        investItemBuildingSubLevel = 0;
    }
    View("ShowInvestDetail4Type", engine::Variant(type));
    // A listener is added only if none is set, so repeated offers do not stack them. It keeps the
    // panel in step with the company's cash.
    if (auto user = CurrentUserDataSys(); user && cashToken < 0)
        cashToken = user->Company().OnCashChange.Add([this] {
            if (active) View("OnCashChange");
        });
    return true;
}

void CityDetailFrame::Invest() {
    auto user = CurrentUserDataSys();
    auto route = selectedCityRoute;
    if (!user || !route || !investItemBuildingType) return;
    const int32_t tile = DoRiVazuMgr::instance ? DoRiVazuMgr::instance->currentPlayerTile : 0;
    const bool isNew = investItemBuildingSubLevel == 0;
    // Taken before the purchase, because the purchase may itself raise the company's level.
    // CheckUpgradeLevel could then report nothing new, and the comparison further down catches
    // that case.
    const int32_t levelBefore = user->Company().currentLevel;
    const bool ok = isNew ? user->UpgradeRouteChildItem(*route, investItemBuildingType, tile, true)
                          : user->UpgradeCityInvestItem(*route, investItemBuildingType, investItemBuildingLevel,
                                                        investItemBuildingSubLevel, tile);
    // A refused purchase stops here: no toast, no new texture, no save.
    if (!ok) return;
    UIUtil::ShowToast(Text("investDone"));
    PlaySound("snd_buyItem");
    // From here the level names the building just added, which SetItemTexture needs to draw the
    // right one.
    if (isNew) ++investItemBuildingLevel;
    if (DoRiVazuMgr::instance)
        DoRiVazuMgr::instance->SetItemTexture(investItemBuildingType, investItemBuildingLevel, isNew);
    View("OnChildUpgraded", engine::Variant(investItemBuildingType));
    SaveLoadMgr::SaveUserData(Slot());
    // The investment's guide follows only when the investment did not bring a new company level.
    const bool raised = user->Company().CheckUpgradeLevel() || user->Company().currentLevel != levelBefore;
    NewbieGuideMgr* guide = Guide();
    if (!raised && guide && guide->IsGuideDone(kGuideWorldMap) && !guide->IsGuideDone(kGuideInvest))
        guide->ActiveGuides(kGuideInvest);
}

void CityDetailFrame::ShowBuildingInfo(int32_t type, int32_t tile) {
    auto route = selectedCityRoute;
    if (!route) return;
    int32_t k = 0, u = 0;
    // Looks through ordinals 1 to 5 for a built one on this tile and stops at the first match. If
    // the second hotel stands on tile 7, type 13004 with tile 7 gives ordinal 2, and the detail
    // uses that level's row. Without a match the player gets a toast that this type can be built.
    for (int32_t ordinal = 1; ordinal <= 5 && k == 0; ++ordinal)
        if (route->GetCityInvestSubLevel(type, ordinal) > 0 && route->GetCityInvestTile(type, ordinal) == tile) {
            k = ordinal;
            u = route->GetCityInvestSubLevel(type, ordinal);
        }
    GUIFrameMgr* frames = Frames();
    // A click that comes while a dialog or the level preview is open is ignored.
    if (UIUtil::IsAnyDialog() || (frames && frames->IsActive(GUIFrameID::LevelPreviewFrame))) return;
    const GameDesignHolder& design = GameDesignHolder::Current();
    if (k >= 1 && u > 0) {
        if (auto row = design.GetObjectLevelConfig(type, k)) View("ShowCityItemDetail", engine::Variant(row->id));
    } else if (auto obj = design.GetObjectConfig(type)) {
        UIUtil::ShowToast(ModelContext::Format(Text("canInvest"), {obj->PureName()}));
    }
}

void CityDetailFrame::CheckPendingUnlockSpot() {
    if (!active) return;
    // With an unlock waiting, the board is not told yet: that happens when the spot detail is
    // hidden. Otherwise the tile's event was the last one, and the move is finished right here.
    if (bPendingUnlockSpotEvent) UnlockSpot(pendingUnlockSpotLevel);
    else if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->OnMoveDoneEventCompleted();
    View("RefreshRemoteDice");
}

void CityDetailFrame::UnlockSpot(int32_t spot) {
    UIUtil::ShowFireworks(true);
    PlaySound("snd_upgrade");
    View("ShowSpotDetail", engine::Variant(spot));
    View("RefreshStatics");
    if (auto user = CurrentUserDataSys()) {
        // The callback is added before the mana, so that it is in place when the data changes. It
        // looks the screen up again instead of capturing it, because the screen may be gone by
        // then.
        user->AddDataChanged([] {
            if (CityDetailFrame::Instance) CityDetailFrame::Instance->OnAddManaDone();
        });
        user->TryAddMana(GameConfig::manaGotCitySpotUnlock, GameConfig::ManaWay::mw_achivement);
    }
    // Cleared so that a later CheckPendingUnlockSpot does not show and pay for the same spot
    // again.
    bPendingUnlockSpotEvent = false;
    spotJustUnlocked = true;
    if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->SetSpotTexture(spot);
}

void CityDetailFrame::OnAddManaDone() {
    if (active) UIUtil::ShowGetRewardVfx(2, GameConfig::manaGotCitySpotUnlock, engine::Vector3(0.0f), false);
}

// Now and then, after an arrival, the board offers an advert that promotes a route which is not hot.
void CityDetailFrame::Check2ShowPromotionByAdv() {
    auto user = CurrentUserDataSys();
    if (!user || user->Company().Level() < 3) return;
    bool anyCold = false;
    // One existing route with status 0 is enough; empty entries are skipped.
    for (const auto& r : user->Company().allRoutes) anyCold = anyCold || (r && r->hotnessStatus == 0);
    // The dice are rolled only if there is such a route. After a successful roll the button
    // follows the advert's availability, so it is hidden when none can be played.
    if (anyCold && SysUtil::Dice(50))
        View("ShowPromotionByAdvBtn", engine::Variant(user->CanPlayRewardAd("promotion")));
}

// Kind 1 pays money and kind 4 stores food, with the food's id in param. Other kinds, like an
// unknown food id, grant nothing.
void CityDetailFrame::GetResource(int32_t kind, int32_t amount, int32_t param) {
    auto user = CurrentUserDataSys();
    if (user && kind == 1) {
        user->TryAddMoney(amount, GameConfig::CoinWay::cw_mainTask);
        // The coins rise from the token's tile.
        DoRiVazuPlayer* token = DoRiVazuMgr::instance ? DoRiVazuMgr::instance->player.Get() : nullptr;
        UIUtil::ShowGetMoneyVfx(amount, token ? token->transform()->position() : engine::Vector3(0.0f));
    } else if (user && kind == 4) {
        if (auto food = GameDesignHolder::Current().GetFoodById(param)) {
            UIUtil::ShowToast(ModelContext::Format(Text("cityEvent_04"), {std::to_string(amount), food->Name()}));
            user->Company().AddFoodStorage(param, amount);
        }
    }
    // The board is told in every case, even when nothing was granted, because the arrival has no
    // further step that would report its end.
    if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->PendingMoveDoneEventCompleted();
}
