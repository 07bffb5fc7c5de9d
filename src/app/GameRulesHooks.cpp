#include "app/GameRulesHooks.h"

#include "app/App.h"
#include "app/BuildState.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/GUIFrameID.h"
#include "app/MapState.h"

#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "assets/SoundControl.h"
#include "design/StringResMgr.h"
#include "model/AnalyticsHooks.h"
#include "model/ChangeNotices.h"
#include "model/AppHooks.h"
#include "model/DialogHooks.h"
#include "model/GuideHooks.h"
#include "model/OnlineHooks.h"
#include "model/SceneHooks.h"
#include "model/RulesHooks.h"
#include "online/AdsMgr.h"
#include "online/AnalyticsUtil.h"
#include "online/AttributionUtil.h"
#include "online/HttpSender.h"
#include "online/IAPMgr.h"
#include "online/JavaBridge.h"
#include "online/ThirdPartyLoginMgr.h"
#include "scene/LevelInfo.h"
#include "screens/ScreenNotices.h"

#include "engine/core/GameObject.h"

#include <memory>
#include <variant>

namespace {

class GameDialogHooks : public DialogHooks {
public:
    void ShowNotice(Notice kind, const std::string& text, int type) override {
        switch (kind) {
            case Notice::Toast: UIUtil::ShowToast(text); break;
            case Notice::CompleteToast: UIUtil::ShowCompeleteToast(text); break;
            case Notice::SideMsg: UIUtil::ShowSideMsg(text, type); break;
            case Notice::ScrollMsg: UIUtil::AddScrollMsg(text, type); break;
        }
    }
    void Show(const Request& r) override {
        switch (r.kind) {
            case Dialog::Common: UIUtil::ShowCommonDialog(r.msg, r.onConfirm); break;
            case Dialog::NPC: UIUtil::ShowNPCDialog(r.msg, r.number, r.onConfirm); break;
            case Dialog::OfflineBenefits:
                UIUtil::ShowOfflineBenefitsDialog(r.caption, r.msg, r.coin, r.strConfirm, r.strOther, r.onConfirm,
                                                  r.onOther);
                break;
            case Dialog::NewRouteDone: UIUtil::ShowNewRouteDoneDialog(r.msg, r.content); break;
            case Dialog::Mana2Coin:
                UIUtil::ShowMana2CoinDialog(r.caption, r.msg, r.coin, r.strConfirm, r.strOther, r.onConfirm, r.onOther);
                break;
            case Dialog::Adv2Coin:
                UIUtil::ShowAdv2CoinDialog(r.caption, r.msg, r.coin, r.strConfirm, r.strOther, r.onConfirm, r.onOther);
                break;
            case Dialog::Adv2Mana:
                UIUtil::ShowAdv2ManaDialog(r.caption, r.msg, r.strConfirm, r.strOther, r.onConfirm, r.onOther);
                break;
            case Dialog::Adv2Promotion:
                UIUtil::ShowAdv2Promotion(r.msg, r.strConfirm, r.strOther, r.onConfirm, r.onOther);
                break;
            case Dialog::Adv2RecoverFatigue:
                UIUtil::ShowAdv2RecoverFatigue(r.msg, r.strConfirm, r.strOther, r.onConfirm, r.onOther);
                break;
            case Dialog::Adv2SaveTimeCard:
                UIUtil::ShowAdv2SaveTimeCard(r.msg, r.strConfirm, r.strOther, r.onConfirm, r.onOther);
                break;
            case Dialog::SpeedUp: UIUtil::ShowSpeedUpDialog(r.number, r.onConfirm, r.onOther); break;
            case Dialog::FlightEvent: UIUtil::ShowFlightEventDialog(r.flight, r.number, r.result, r.onOther); break;
        }
    }
    void Close(Dialog kind) override {
        switch (kind) {
            case Dialog::OfflineBenefits: UIUtil::CloseOfflineBenefitsDialog(); break;
            case Dialog::NewRouteDone: UIUtil::CloseNewRouteDoneDialog(); break;
            case Dialog::SpeedUp: UIUtil::CloseSpeedUpDialog(); break;
            default: break;
        }
    }
    bool Is(State state) override {
        switch (state) {
            case State::OfflineBenefitsAllowed: return UIUtil::CanShowOfflineBenefitsDialog();
            case State::OfflineBenefitsLoading: return UIUtil::duringOfflineDlgWrapper;
            case State::NewRouteDoneVisible: return UIUtil::IsNewRouteDoneDialogVisible();
        }
        return false;
    }
    void PlayEffect(Effect kind, int type, int count) override {
        switch (kind) {
            case Effect::RewardVfx: UIUtil::ShowGetRewardVfx(type, count); break;
            case Effect::PendingRewardVfx: UIUtil::PlayPendingRewardVfx(); break;
            case Effect::UnlockNotification: UIUtil::ShowUnlockNotification(type, count); break;
            case Effect::Fireworks: UIUtil::ShowFireworks(type != 0); break;
        }
    }
};

class GameGuideHooks : public GuideHooks {
public:
    bool Is(State state) override {
        NewbieGuideMgr* g = Guide();
        switch (state) {
            case State::Present: return g != nullptr;
            case State::Doing: return g && g->IsDoingGuide();
            case State::Enabled: return g && g->bEnable;
            case State::TapsFree: return UIUtil::CanResponseClick();
        }
        return false;
    }
    bool IsGuideDone(int guideId) override { return Guide() && Guide()->IsGuideDone(guideId); }
    void ActiveGuides(int guideId) override {
        if (NewbieGuideMgr* g = Guide()) g->ActiveGuides(guideId);
    }
    void SetEnabled(bool enabled) override {
        if (NewbieGuideMgr* g = Guide()) g->bEnable = enabled;
    }

private:
    static NewbieGuideMgr* Guide() {
        Game* game = App::Instance() ? App::Game() : nullptr;
        return game ? game->NewbieGuideMgr() : nullptr;
    }
};

class GameAnalyticsHooks : public AnalyticsHooks {
public:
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
    void LogEvent(const std::string& name, const StringProps& props) override { AnalyticsUtil::LogEvent(name, props); }
    void SendAttributionEvent(const std::string& name) override { AttributionUtil::SendEvent(name); }

private:
    static AnalyticsUtil::Value Service(const Value& v) {
        return std::visit([](const auto& x) { return AnalyticsUtil::Value(x); }, v);
    }
};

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
    void TryShowRewardAd(const std::string& placement) override {
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd(placement);
    }
    std::optional<std::string> ProductIdOfItem(int32_t itemId) override {
        const IAPMgr* iap = Store();
        auto item = iap ? iap->GetPurchaseItemByItemId(itemId) : nullptr;
        if (!item) return std::nullopt;
        return item->productId;
    }
    bool IsDiamondOnlyProduct(const std::string& productId) override {
        const IAPMgr* iap = Store();
        auto info = iap ? iap->GetPurchaseInfo(productId) : nullptr;
        return info && info->bOnlyDiamond;
    }
    std::optional<DiamondPrice> ItemCostDiamond(int32_t type) override {
        const IAPMgr* iap = Store();
        const auto* price = iap ? iap->GetItemCostDiamond(type) : nullptr;
        if (!price) return std::nullopt;
        return DiamondPrice{price->count, price->price};
    }
    int32_t CurrentChannel() override { return ThirdPartyLoginMgr::GetInstance()->currentChannel; }
    std::string UserId3rdParty() override { return ThirdPartyLoginMgr::GetInstance()->userId3rdParty; }

private:
    static const IAPMgr* Store() {
        Game* game = App::Game();
        return game ? game->PurchaseMgr() : nullptr;
    }
};

class GameSceneHooks : public SceneHooks {
public:
    bool Is(State state) override {
        if (state == State::Airport) return LevelInfo::instance != nullptr;
        return IsReady();
    }
    void OnFlight(FlightEvent kind, PBFlight& flight, int32_t count) override {
        LevelInfo* s = LevelInfo::instance;
        if (!s) return;
        switch (kind) {
            case FlightEvent::SpawnPassengers: s->SpawnPassenger(flight, count); break;
            case FlightEvent::RemovePassengers: s->RemovePassenger4Flight(flight); break;
            case FlightEvent::PassengersHearStatus: s->InformPassengerFlightStatusChange(flight); break;
            case FlightEvent::StatusChanged: s->OnFlightStatusChanged(flight); break;
        }
    }
    void On(Event kind, int32_t id) override {
        switch (kind) {
            case Event::NewFlight:
                if (LevelInfo* s = LevelInfo::instance) s->OnAddNewFlight4Route(id);
                break;
            case Event::NewRoute:
                if (LevelInfo* s = LevelInfo::instance) s->OnAddNewRoute(id);
                break;
            case Event::BuildInfo:
                if (LevelInfo* s = LevelInfo::instance) s->RefreshAllContainerObjBuildInfo();
                break;
            case Event::MarkStart:
                if (MapState* map = MapStateOfScene()) map->StartMapMarkProgress(id);
                break;
            case Event::MarkStop:
                if (MapState* map = MapStateOfScene()) map->StopMapMarkProgress(id);
                break;
            case Event::MarkUnlock:
                if (MapState* map = MapStateOfScene()) map->UnlockMapMark(id);
                break;
            case Event::MarksRefresh: {
                Game* game = App::Game();
                // The markers redraw under the open world map only.
                if (!game || !game->GUIFrameMgr() || !game->GUIFrameMgr()->IsActive(GUIFrameID::MapFrame)) return;
                if (MapState* map = MapStateOf(game)) map->RefreshAllMarks();
                break;
            }
        }
    }
    int32_t GetPassengerCount4Flight(const PBFlight& flight) override {
        return LevelInfo::instance ? LevelInfo::instance->GetPassengerCount4Flight(flight) : 0;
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

private:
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
    bool Is(State state) override {
        auto* game = App::Instance() ? App::Game() : nullptr;
        switch (state) {
            case State::Game: return game != nullptr;
            case State::IAPEnabled: return game && game->IsIAPEnabled();
            case State::SkipAdv: return game && game->SkipAdv();
            case State::Sound: return Sound() != nullptr;
            case State::SoundOn: return Sound() ? Sound()->SoundEnable() : true;
            case State::MusicOn: return Sound() ? Sound()->MusicEnable() : true;
        }
        return false;
    }
    void Switch(State which, bool on) override {
        SoundControl* snd = Sound();
        if (!snd) return;
        if (which == State::SoundOn) snd->SoundEnable(on);
        if (which == State::MusicOn) snd->MusicEnable(on);
    }
    DataSysMgr* DataMgr() override {
        auto* game = App::Game();
        return game ? game->DataMgr() : nullptr;
    }
    Clock* TimeClock() override { return App::Instance() ? App::TimeClock() : nullptr; }
    StringResMgr* Strings() override { return App::Instance() ? App::StringResCtrl() : nullptr; }
    int32_t CurrentSaveSlot() override {
        auto* game = App::Game();
        return game ? game->currentSaveSlotId : 0;
    }
    int32_t ActiveStateId() override {
        auto* game = App::Game();
        return game && game->GameStateMgr() ? game->GameStateMgr()->ActiveStateId() : 0;
    }
    void SetPendingShowOfflineBenefits(bool pending) override { BuildState::bPendingShowOfflineBenefits(pending); }
    void PlaySound(const std::string& name) override {
        if (auto* snd = Sound()) snd->Play(name, false, 1.0f);
    }

private:
    static SoundControl* Sound() { return App::Instance() ? App::SndMgr() : nullptr; }
};

}  // namespace

std::shared_ptr<AppHooks> MakeGameAppHooks() { return std::make_shared<GameAppHooks>(); }

namespace {
// The screens follow the rules' change notices for as long as the game's hooks are installed.
ChangeNotices::Subscription& ScreensFollowing() {
    static ChangeNotices::Subscription subscription;
    return subscription;
}
}  // namespace

void UninstallGameRulesHooks() {
    ScreensFollowing().Cancel();
    RulesHooks::Reset();
}

void InstallGameRulesHooks() {
    ScreensFollowing() = FollowChangesOnScreens();
    RulesHooks::SetDialogs(std::make_shared<GameDialogHooks>());
    RulesHooks::SetAnalytics(std::make_shared<GameAnalyticsHooks>());
    RulesHooks::SetOnline(std::make_shared<GameOnlineHooks>());
    RulesHooks::SetScene(std::make_shared<GameSceneHooks>());
    RulesHooks::SetGuide(std::make_shared<GameGuideHooks>());
}
