/*
 * Answers the calls of the rules by passing them to the running game's interface, scene and
 * service code. Seven adapter classes sit in the unnamed namespace, and none declares a field of
 * its own: a call finds its target at that moment, through App, a static instance pointer or a
 * static function, and forwards the arguments. Where a looked-up target may be absent, a command
 * is dropped and a question gets a fixed fallback answer. InstallGameRulesHooks hands six of the
 * sets to RulesHooks, while the application set is made separately by MakeGameAppHooks for the
 * caller to place.
 */
#include "app/GameRulesHooks.h"

#include "app/App.h"
#include "app/BuildState.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/MapState.h"

#include "gui/GUIFrameMgr.h"
#include "gui/GUIMsgMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "assets/SoundControl.h"
#include "design/StringResMgr.h"
#include "model/AnalyticsHooks.h"
#include "model/AppHooks.h"
#include "model/DialogHooks.h"
#include "model/GuideHooks.h"
#include "model/OnlineHooks.h"
#include "model/SceneHooks.h"
#include "model/RulesHooks.h"
#include "model/ScreenHooks.h"
#include "online/AdsMgr.h"
#include "online/AnalyticsUtil.h"
#include "online/AttributionUtil.h"
#include "online/HttpSender.h"
#include "online/IAPMgr.h"
#include "online/JavaBridge.h"
#include "online/ThirdPartyLoginMgr.h"
#include "scene/LevelInfo.h"
#include "screens/activity/SettingFrame.h"
#include "screens/activity/TaskFrame.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/ResBar.h"
#include "gui/widgets/priceInfo.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/MapFrame.h"
#include "screens/operations/FoodFrame.h"
#include "screens/operations/LevelPreviewFrame.h"
#include "screens/operations/StaffFrame.h"
#include "screens/routes/RouteFrame.h"

#include "engine/core/GameObject.h"

#include <memory>
#include <variant>

namespace {

// Every method is a straight hand-over to a static of UIUtil, so there is no target to look up and
// no null case here. Callbacks arrive by value and are moved on, which leaves UIUtil's side in
// charge of them; do not use one here after the call.
class GameDialogHooks : public DialogHooks {
public:
    void ShowToast(const std::string& message) override { UIUtil::ShowToast(message); }
    void ShowCompeleteToast(const std::string& message) override { UIUtil::ShowCompeleteToast(message); }
    void ShowSideMsg(const std::string& text, int type) override { UIUtil::ShowSideMsg(text, type); }
    void AddScrollMsg(const std::string& msg, int type) override { UIUtil::AddScrollMsg(msg, type); }

    void ShowCommonDialog(const std::string& message, Callback onConfirm) override {
        UIUtil::ShowCommonDialog(message, std::move(onConfirm));
    }
    void ShowNPCDialog(const std::string& msg, int npcRoleID, Callback onConfirm) override {
        UIUtil::ShowNPCDialog(msg, npcRoleID, std::move(onConfirm));
    }
    bool CanShowOfflineBenefitsDialog() override { return UIUtil::CanShowOfflineBenefitsDialog(); }
    // Reads UIUtil's own flag directly, so the answer is only as current as that flag. It is a
    // separate question from whether the dialog can be shown, which UIUtil works out itself.
    bool IsOfflineBenefitsDialogLoading() override { return UIUtil::duringOfflineDlgWrapper; }
    void ShowOfflineBenefitsDialog(const std::string& caption, const std::string& msg, int coin,
                                   const std::string& strConfirm, const std::string& strDouble, Callback onConfirm,
                                   Callback onDouble) override {
        UIUtil::ShowOfflineBenefitsDialog(caption, msg, coin, strConfirm, strDouble, std::move(onConfirm),
                                          std::move(onDouble));
    }
    void CloseOfflineBenefitsDialog() override { UIUtil::CloseOfflineBenefitsDialog(); }
    void ShowNewRouteDoneDialog(const std::string& cityName, const std::string& content) override {
        UIUtil::ShowNewRouteDoneDialog(cityName, content);
    }
    bool IsNewRouteDoneDialogVisible() override { return UIUtil::IsNewRouteDoneDialogVisible(); }
    void CloseNewRouteDoneDialog() override { UIUtil::CloseNewRouteDoneDialog(); }
    void ShowMana2CoinDialog(const std::string& caption, const std::string& msg, int coin,
                             const std::string& strConfirm, const std::string& stCancel, Callback onConfirm,
                             Callback onCancel) override {
        UIUtil::ShowMana2CoinDialog(caption, msg, coin, strConfirm, stCancel, std::move(onConfirm),
                                    std::move(onCancel));
    }
    void ShowAdv2CoinDialog(const std::string& caption, const std::string& msg, int coin, const std::string& strConfirm,
                            const std::string& stCancel, Callback onConfirm, Callback onCancel) override {
        UIUtil::ShowAdv2CoinDialog(caption, msg, coin, strConfirm, stCancel, std::move(onConfirm), std::move(onCancel));
    }
    void ShowAdv2ManaDialog(const std::string& caption, const std::string& msg, const std::string& strConfirm,
                            const std::string& stCancel, Callback onConfirm, Callback onCancel) override {
        UIUtil::ShowAdv2ManaDialog(caption, msg, strConfirm, stCancel, std::move(onConfirm), std::move(onCancel));
    }
    void ShowAdv2Promotion(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                           Callback onConfirm, Callback onCancel) override {
        UIUtil::ShowAdv2Promotion(msg, strConfirm, stCancel, std::move(onConfirm), std::move(onCancel));
    }
    void ShowAdv2RecoverFatigue(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                                Callback onConfirm, Callback onCancel) override {
        UIUtil::ShowAdv2RecoverFatigue(msg, strConfirm, stCancel, std::move(onConfirm), std::move(onCancel));
    }
    void ShowAdv2SaveTimeCard(const std::string& msg, const std::string& strConfirm, const std::string& stCancel,
                              Callback onConfirm, Callback onCancel) override {
        UIUtil::ShowAdv2SaveTimeCard(msg, strConfirm, stCancel, std::move(onConfirm), std::move(onCancel));
    }
    void ShowSpeedUpDialog(int category, Callback onConfirm, Callback onDouble) override {
        UIUtil::ShowSpeedUpDialog(category, std::move(onConfirm), std::move(onDouble));
    }
    void CloseSpeedUpDialog() override { UIUtil::CloseSpeedUpDialog(); }
    void ShowFlightEventDialog(const PBFlight* flight, int category, int result, Callback onResult) override {
        UIUtil::ShowFlightEventDialog(flight, category, result, std::move(onResult));
    }

    void ShowGetRewardVfx(int type, int count) override { UIUtil::ShowGetRewardVfx(type, count); }
    void PlayPendingRewardVfx() override { UIUtil::PlayPendingRewardVfx(); }
    void ShowUnlockNotification(int type, int count) override { UIUtil::ShowUnlockNotification(type, count); }
    void ShowFireworks(bool show) override { UIUtil::ShowFireworks(show); }
};

// Two kinds of target appear here. Work on an open frame goes through its Instance pointer and is
// skipped while that is null; static members of the frame classes are used directly, whether or
// not the frame exists.
class GameScreenHooks : public ScreenHooks {
public:
    // Without a game or a frame manager this answers false, so a caller cannot tell a closed frame
    // from an interface that is not there yet.
    bool IsFrameActive(int frameId) override {
        GUIFrameMgr* mgr = Frames();
        return mgr && mgr->IsActive(frameId);
    }
    void ActiveFrame(int frameId) override {
        if (GUIFrameMgr* mgr = Frames()) mgr->Active(frameId);
    }
    void DeActiveFrame(int frameId) override {
        if (GUIFrameMgr* mgr = Frames()) mgr->DeActive(frameId);
    }
    // The null check covers the frame manager only; the message manager is taken from it and used
    // at once, so a frame manager must have one by the time messages are sent.
    void SendGuiMsg(const std::string& msg) override {
        if (GUIFrameMgr* mgr = Frames()) mgr->GUIMsgMgr()->SendMsg(msg);
    }
    bool CanResponseClick() override { return UIUtil::CanResponseClick(); }

    void RefreshResbarResource() override { UIUtil::RefreshResbarResource(); }
    // Finds the bars by the tag "resbar" at each call, so every tagged object with a ResBar shows
    // the income, not just the first. Null entries and tagged objects without that component are
    // passed over. With two tagged bars and secondLine true, both get ShowIncome2 with the same
    // amount and wayId.
    void ShowResBarIncome(int32_t amount, int32_t wayId, bool secondLine) override {
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("resbar"))
            if (auto* bar = o ? o->GetComponent<ResBar>() : nullptr) {
                if (secondLine) bar->ShowIncome2(amount, wayId);
                else bar->ShowIncome(amount, wayId);
            }
    }
    void RefreshAccleration() override {
        if (MainUIFrame::Instance) MainUIFrame::Instance->RefreshAccleration();
    }
    void UpdateTaskBar() override { MainUIFrame::UpdateTaskBar(); }
    void RefreshMainButtons() override { MainUIFrame::RefreshButtons(); }
    void RefreshTodayAdvMana() override { MainUIFrame::RefreshTodayAdvMana(); }
    void ShowAirplaneAnimation(int32_t airplaneLevel) override {
        if (MainUIFrame::Instance) MainUIFrame::Instance->ShowAirplaneAnimation(airplaneLevel);
    }
    // The buttons are shown before the guide check, so the check runs with them already switched
    // on. Keep that order. Without a main frame neither step happens.
    void ShowMainButtonsAndCheckGuide() override {
        if (MainUIFrame* main = MainUIFrame::Instance) {
            main->ShowBtns(true);
            main->CheckNiewbieGuide();
        }
    }
    // A static flag of the main frame, readable even when no main frame is open.
    bool MainShowsSpecialGroup() override { return MainUIFrame::bShowSpecialGroup; }
    // Concerns only the one price widget that priceInfo reports as current; when there is none,
    // nothing is rechecked.
    void RecheckShownPrice() override {
        if (priceInfo* p = priceInfo::Current()) p->CheckEnough();
    }

    void RefreshCityEnergy() override {
        if (CityDetailFrame::Instance) CityDetailFrame::Instance->RefreshEnergy();
    }
    void EndBoardAutoMove() override { CityDetailFrame::EndBoardAutoMove(); }
    void RefreshStaffTrain() override {
        if (StaffFrame::Instance) StaffFrame::Instance->RefreshTrain();
    }
    // The mode and its crew type are reset as a pair, so the frame does not leave select mode with
    // the last chosen crew type still set. A frame that is not open is left alone.
    void LeaveStaffSelectMode() override {
        if (StaffFrame* staff = StaffFrame::Instance) {
            staff->bSelectMode = false;
            staff->selectModeCrewType = 2;
        }
    }
    // False has two meanings: no staff frame is open, or one is open with a bargainTrainType other
    // than 1.
    bool StaffChoseTrainBook1() override { return StaffFrame::Instance && StaffFrame::Instance->bargainTrainType == 1; }
    void RefreshAccumulateReward() override { TaskFrame::RefreshAccumulateReward(); }
    void OnRaisePriceCompleted() override {
        if (RouteFrame::Instance) RouteFrame::Instance->OnRaisePriceCompleted();
    }
    void RefreshRouteList(bool all) override {
        if (RouteFrame::Instance) RouteFrame::Instance->Refresh(all);
    }
    void RefreshMapNewRoute() override {
        if (MapFrame::Instance) MapFrame::Instance->RefreshNewRoute();
    }
    void RefreshCompanyLevelPreview() override {
        if (LevelPreviewFrame::Instance) LevelPreviewFrame::Instance->RefreshCompanyLevelPreview();
    }
    // Sets a static flag, so the mark is kept even when no preview frame is open at the time,
    // unlike the refresh above, which is then simply lost.
    void MarkLevelPreviewUpgrading() override { LevelPreviewFrame::bUpgrading = true; }
    void ResetLevelPreviewPage() override { LevelPreviewFrame::ResetPage(); }
    void RefreshFood() override {
        if (FoodFrame::Instance) FoodFrame::Instance->Refresh();
    }
    void RefreshKitchenLines() override {
        if (FoodFrame::Instance) FoodFrame::Instance->RefreshKitchenLines();
    }
    void CloseFoodSpeedUpGroup() override {
        if (FoodFrame::Instance) FoodFrame::Instance->CloseSpeedUpGroup();
    }
    void RefreshKitchenLineFoodCount(int32_t lineId) override {
        if (FoodFrame::Instance) FoodFrame::Instance->RefreshKitchenLineFoodCount(lineId);
    }
    // The page is judged by startPageIndex: 1 gives true, any other index or a closed food frame
    // gives false.
    bool FoodShowsProductionPage() override { return FoodFrame::Instance && FoodFrame::Instance->startPageIndex == 1; }
    // The three shared pointers are passed on by move, so this hook keeps no share in the
    // downloaded records once the call is made.
    void CloudSaveDownloaded(std::shared_ptr<PBViewUser> user, std::shared_ptr<GameTime> time,
                             std::shared_ptr<PBPassengers> passengers) override {
        SettingFrame::DownloadCloudSaveCompleted(std::move(user), std::move(time), std::move(passengers));
    }

private:
    // The single way to the frame manager for this class. It is looked up at each call instead of
    // being stored, so no pointer outlives the game that owns the frames; callers must test the
    // result for null.
    static GUIFrameMgr* Frames() {
        Game* game = App::Game();
        return game ? game->GUIFrameMgr() : nullptr;
    }
};

// With no guide manager, each question here answers false and each command does nothing. HasGuide
// is the way to tell a missing manager from one that is idle, disabled or has not finished the
// guide asked about.
class GameGuideHooks : public GuideHooks {
public:
    bool HasGuide() override { return Guide() != nullptr; }
    bool IsDoingGuide() override { return Guide() && Guide()->IsDoingGuide(); }
    // A missing manager counts as not done, so code that waits for a guide to be done stays
    // waiting until a manager exists.
    bool IsGuideDone(int guideId) override { return Guide() && Guide()->IsGuideDone(guideId); }
    void ActiveGuides(int guideId) override {
        if (NewbieGuideMgr* g = Guide()) g->ActiveGuides(guideId);
    }
    bool IsEnabled() override { return Guide() && Guide()->bEnable; }
    // The switch lives in the manager itself. A value set while there is no manager is not
    // remembered for a later one.
    void SetEnabled(bool enabled) override {
        if (NewbieGuideMgr* g = Guide()) g->bEnable = enabled;
    }

private:
    // Tests App::Instance before asking for the game, so guide questions can be put before the
    // application object exists. Null at either step gives null.
    static NewbieGuideMgr* Guide() {
        Game* game = App::Instance() ? App::Game() : nullptr;
        return game ? game->NewbieGuideMgr() : nullptr;
    }
};

// The rules have their own property and value types, so that they need not know the analytics
// service's types. This class converts between the two and adds nothing to the events.
class GameAnalyticsHooks : public AnalyticsHooks {
public:
    // Builds a new property list in the order the caller's is iterated, converting each value by
    // Service; keys are copied unchanged. An empty list still sends the event, with no properties.
    void Track(const std::string& eventName, const Props& properties) override {
        AnalyticsUtil::Props props;
        for (const auto& [k, v] : properties) props.emplace_back(k, Service(v));
        AnalyticsUtil::Track(eventName, std::move(props));
    }
    void Track(const std::string& eventName, const std::string& property, const Value& value) override {
        AnalyticsUtil::Track(eventName, property, Service(value));
    }
    void UserSet(const std::string& property, const Value& value) override {
        AnalyticsUtil::UserSet(property, Service(value));
    }
    // String properties need no conversion, so they go through as they are. Attribution events,
    // below, go to a different service and carry a name only.
    void LogEvent(const std::string& name, const StringProps& props) override { AnalyticsUtil::LogEvent(name, props); }
    void SendAttributionEvent(const std::string& name) override { AttributionUtil::SendEvent(name); }

private:
    // Unpacks whichever alternative the variant holds and wraps it again as the service's value.
    // The lambda is compiled for each alternative, so a type added to the rules' Value must also
    // be able to construct an AnalyticsUtil::Value, or this stops compiling.
    static AnalyticsUtil::Value Service(const Value& v) {
        return std::visit([](const auto& x) { return AnalyticsUtil::Value(x); }, v);
    }
};

// Server requests and platform messages go straight to static senders, which need no lookup.
// Adverts and the store may be absent, so those calls are guarded.
class GameOnlineHooks : public OnlineHooks {
public:
    void AddDiamond(int32_t count, int32_t wayId) override { HttpSender::AddDiamond(count, wayId); }
    void Diamond2Money(int32_t count, int32_t debt) override { HttpSender::Diamond2Money(count, debt); }
    void UseMoneyAndDiamond(int32_t money, int32_t diamond) override { HttpSender::UseMoneyAndDiamond(money, diamond); }
    void SaveOnCloud(const std::string& openId, const std::string& bin1, const std::string& bin2,
                     const std::string& bin3) override {
        HttpSender::SaveOnCloud(openId, bin1, bin2, bin3);
    }
    void SendSaveFile(const std::string& bin1, const std::string& bin2, const std::string& bin3) override {
        HttpSender::SendSaveFile(bin1, bin2, bin3);
    }
    void SendToPlatform(const std::string& function, const std::map<std::string, std::string>& fields) override {
        JavaBridge::Send(function, fields);
    }
    // Without an advert manager the request ends here and the caller is not told, since the method
    // returns nothing.
    void TryShowRewardAd(const std::string& placement) override {
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd(placement);
    }
    // An empty result covers both a missing store and an item id the store does not know. The
    // product id is returned by value, so the caller holds nothing that belongs to the store.
    std::optional<std::string> ProductIdOfItem(int32_t itemId) override {
        const IAPMgr* iap = Store();
        auto item = iap ? iap->GetPurchaseItemByItemId(itemId) : nullptr;
        if (!item) return std::nullopt;
        return item->productId;
    }
    // An unknown product, or no store at all, counts as not diamond-only.
    bool IsDiamondOnlyProduct(const std::string& productId) override {
        const IAPMgr* iap = Store();
        auto info = iap ? iap->GetPurchaseInfo(productId) : nullptr;
        return info && info->bOnlyDiamond;
    }
    // Copies the two numbers out of the store's entry instead of handing back its pointer, so the
    // answer stays valid whatever later happens to the entry. No entry for the type gives an empty
    // result, which is different from a price of 0.
    std::optional<DiamondPrice> ItemCostDiamond(int32_t type) override {
        const IAPMgr* iap = Store();
        const auto* price = iap ? iap->GetItemCostDiamond(type) : nullptr;
        if (!price) return std::nullopt;
        return DiamondPrice{price->count, price->price};
    }
    // This and the user id come from the login manager's own instance, so unlike the store lookups
    // they do not depend on a Game.
    int32_t CurrentChannel() override { return ThirdPartyLoginMgr::GetInstance()->currentChannel; }
    std::string UserId3rdParty() override { return ThirdPartyLoginMgr::GetInstance()->userId3rdParty; }

private:
    // Returned as const because the rules only read the catalogue through here; the null result
    // for a missing game is what the three lookups above test for.
    static const IAPMgr* Store() {
        Game* game = App::Game();
        return game ? game->PurchaseMgr() : nullptr;
    }
};

// The airport calls need LevelInfo::instance. While it is null, changes to the scene are dropped,
// not queued, so whoever creates the scene later has to build it from the stored data.
class GameSceneHooks : public SceneHooks {
public:
    // True as soon as the scene's instance is set. The next method also asks for bInitialized, so
    // between the two moments there is an airport that is not yet ready.
    bool HasAirport() override { return LevelInfo::instance != nullptr; }
    bool IsAirportReady() override { return LevelInfo::instance && LevelInfo::instance->bInitialized; }
    void SpawnPassenger(PBFlight& flight, int32_t count) override {
        if (LevelInfo* s = LevelInfo::instance) s->SpawnPassenger(flight, count);
    }
    // Gives 0 without a scene, the same answer as for a flight with no passengers; ask HasAirport
    // first where the difference matters.
    int32_t GetPassengerCount4Flight(const PBFlight& flight) override {
        return LevelInfo::instance ? LevelInfo::instance->GetPassengerCount4Flight(flight) : 0;
    }
    void RemovePassenger4Flight(PBFlight& flight) override {
        if (LevelInfo* s = LevelInfo::instance) s->RemovePassenger4Flight(flight);
    }
    void InformPassengerFlightStatusChange(PBFlight& flight) override {
        if (LevelInfo* s = LevelInfo::instance) s->InformPassengerFlightStatusChange(flight);
    }
    void OnFlightStatusChanged(PBFlight& flight) override {
        if (LevelInfo* s = LevelInfo::instance) s->OnFlightStatusChanged(flight);
    }
    void OnAddNewFlight4Route(int32_t routeId) override {
        if (LevelInfo* s = LevelInfo::instance) s->OnAddNewFlight4Route(routeId);
    }
    void OnAddNewRoute(int32_t routeId) override {
        if (LevelInfo* s = LevelInfo::instance) s->OnAddNewRoute(routeId);
    }
    void SpawnExistingPeople(const std::shared_ptr<PBPassengerInfo>& info) override {
        if (LevelInfo* s = LevelInfo::instance) s->SpawnExistingPeople(info);
    }
    void CreateAirplane(const ObjectLevelConfig* airPlaneLvCfg, int32_t gateIdx, bool bMove2Gate) override {
        if (LevelInfo* s = LevelInfo::instance) s->CreateAirplane(airPlaneLvCfg, gateIdx, bMove2Gate);
    }
    void DestroyAirPlane(int32_t gateIdx, bool bAtOnce) override {
        if (LevelInfo* s = LevelInfo::instance) s->DestroyAirPlane(gateIdx, bAtOnce);
    }
    void RefreshAllContainerObjBuildInfo() override {
        if (LevelInfo* s = LevelInfo::instance) s->RefreshAllContainerObjBuildInfo();
    }
    // The three single-marker calls go through MapStateOfScene, so they take effect only once the
    // airport is initialised. A call made earlier is dropped.
    void StartMapMarkProgress(int32_t cityId) override {
        if (MapState* map = MapStateOfScene()) map->StartMapMarkProgress(cityId);
    }
    void StopMapMarkProgress(int32_t cityId) override {
        if (MapState* map = MapStateOfScene()) map->StopMapMarkProgress(cityId);
    }
    void UnlockMapMark(int32_t cityId) override {
        if (MapState* map = MapStateOfScene()) map->UnlockMapMark(cityId);
    }
    // Takes the map state without the airport check, so a full refresh is passed on even when the
    // single-marker calls above would be dropped.
    void RefreshAllMapMarks() override {
        if (MapState* map = MapStateOf(App::Game())) map->RefreshAllMarks();
    }

private:
    // Gives null at each missing link: no game, no state manager, or no state registered under
    // ST_MAP. The cast accepts null and also gives null for a state of another type. The map state
    // need not be the active one, as it is fetched by id.
    static MapState* MapStateOf(Game* game) {
        if (!game || !game->GameStateMgr()) return nullptr;
        return dynamic_cast<MapState*>(game->GameStateMgr()->GetState(GameStateID::ST_MAP));
    }
    // The world-map state, whose markers exist once the airport scene is ready.
    static MapState* MapStateOfScene() { return IsReady() ? MapStateOf(App::Game()) : nullptr; }
    static bool IsReady() { return LevelInfo::instance && LevelInfo::instance->bInitialized; }
};

// The application's own pieces, read afresh at each call: the rules may run before the
// game exists and after it has gone.
class GameAppHooks : public AppHooks {
public:
    // Tests the application object first, so the game is asked for only when there is an
    // application to hold it.
    bool HasGame() override { return App::Instance() != nullptr && App::Game() != nullptr; }
    DataSysMgr* DataMgr() override {
        auto* game = App::Game();
        return game ? game->DataMgr() : nullptr;
    }
    Clock* TimeClock() override { return App::Instance() ? App::TimeClock() : nullptr; }
    StringResMgr* Strings() override { return App::Instance() ? App::StringResCtrl() : nullptr; }
    // Answers 0 when there is no game, so the result alone does not prove that slot 0 is in use.
    int32_t CurrentSaveSlot() override {
        auto* game = App::Game();
        return game ? game->currentSaveSlotId : 0;
    }
    // The fallback 0 matches what the state manager itself reports while no state is active, and
    // no state has the id 0, so callers can treat 0 as one case: nothing is active.
    int32_t ActiveStateId() override {
        auto* game = App::Game();
        return game && game->GameStateMgr() ? game->GameStateMgr()->ActiveStateId() : 0;
    }
    bool IsIAPEnabled() override {
        auto* game = App::Game();
        return game && game->IsIAPEnabled();
    }
    // Without a game adverts are not skipped. With one, Game::SkipAdv also says false when
    // purchases are disabled or no player record is loaded.
    bool SkipAdv() override {
        auto* game = App::Game();
        return game && game->SkipAdv();
    }
    // Goes to a static of BuildState, so the mark can be set with no game present and without the
    // building state being active.
    void SetPendingShowOfflineBenefits(bool pending) override { BuildState::bPendingShowOfflineBenefits(pending); }

    bool HasSound() override { return Sound() != nullptr; }
    void PlaySound(const std::string& name) override {
        if (auto* snd = Sound()) snd->Play(name, false, 1.0f);
    }
    // Sound counts as on while there is no sound control, and music below does the same. A value
    // set in that time is dropped, so SoundEnable(false) without a control is followed by true
    // from this method.
    bool SoundEnable() override { return Sound() ? Sound()->SoundEnable() : true; }
    void SoundEnable(bool enable) override {
        if (auto* snd = Sound()) snd->SoundEnable(enable);
    }
    bool MusicEnable() override { return Sound() ? Sound()->MusicEnable() : true; }
    void MusicEnable(bool enable) override {
        if (auto* snd = Sound()) snd->MusicEnable(enable);
    }

private:
    // Shared by all the sound and music methods. The pointer is fetched again at each use, so none
    // of them relies on a control kept from an earlier call.
    static SoundControl* Sound() { return App::Instance() ? App::SndMgr() : nullptr; }
};

}  // namespace

// A new object at each call. As it keeps no data of its own, several of them give the same
// answers.
std::shared_ptr<AppHooks> MakeGameAppHooks() { return std::make_shared<GameAppHooks>(); }

// Creating the sets touches neither the game nor the scene, because they look things up only when
// called, so this can run before either exists. The order of the six lines does not matter here.
// The set from MakeGameAppHooks is not among them and has to be installed by its caller.
void InstallGameRulesHooks() {
    RulesHooks::SetDialogs(std::make_shared<GameDialogHooks>());
    RulesHooks::SetScreens(std::make_shared<GameScreenHooks>());
    RulesHooks::SetAnalytics(std::make_shared<GameAnalyticsHooks>());
    RulesHooks::SetOnline(std::make_shared<GameOnlineHooks>());
    RulesHooks::SetScene(std::make_shared<GameSceneHooks>());
    RulesHooks::SetGuide(std::make_shared<GameGuideHooks>());
}
