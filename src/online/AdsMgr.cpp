/*
 * Takes adverts from a request to their reward and keeps the game's state right around them.
 * TryShowRewardAd() filters the request, ShowRewardAd() needs a loaded listener from adDict and
 * raises bShouldCancelReward, a reward notice lowers that flag, and OnRewardAdCompleted() grants
 * the placement if the flag is down. The placements share one network id, so they also share one
 * listener slot, and currentRewardAdPlaying remembers whose reward is due. Interstitials pause the
 * clock and mute the music until they close or fail.
 */
#include "online/AdsMgr.h"
#include "online/OnlineListener.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "online/AdMediationMgr.h"
#include "online/AnalyticsUtil.h"
#include "online/AttributionUtil.h"
#include "online/JavaBridge.h"
#include "online/RewardVideoAdTopOn.h"
#include "online/SplashAdTopOn.h"
#include "online/SplashWaitListener.h"
#include "save/SaveLoadMgr.h"
#include "design/GameConfig.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <algorithm>

// The order matters: InitRewardAD() gives the first eight their own scenario and the rest a shared
// one. The names are compared exactly, capitals included, and GrantPlacement() needs a branch for
// a new one. The loops over this table use its size of 16 as a literal.
const char* const AdsMgr::kPlacements[16] = {
    "getDiamond",    "getMoney",     "doubleIncome",    "speedUp",
    "recoverPower",  "recruit",      "foodStorageGrid", "doubleHarvestFood",
    "recoverEnergy", "raisePrice",   "saveTimeCard",    "doubleGetReward",
    "promotion",     "clearFatigue", "freeUpgrade",     "SpeedUpFoodProduction"};

namespace {
std::shared_ptr<DataSysUser> User() { return CurrentUserDataSys(); }
// Without a game this is false, so bSkipAdv has no effect then.
bool IAPEnabled() {
    Game* game = App::Game();
    return game && game->IsIAPEnabled();
}
int32_t SaveSlot() {
    Game* game = App::Game();
    return game ? game->currentSaveSlotId : 0;
}
// Falls back to the current string table when there is no application or it has no string control,
// so the toasts still find their text.
std::string Text(const std::string& key) {
    auto* strings = App::Instance() ? App::StringResCtrl() : nullptr;
    return strings ? strings->GetMutiText(key) : StringResMgr::Current().GetMutiText(key);
}
// May be null, as may Sound() below; callers test the result before use.
Clock* GameClock() { return App::Instance() ? App::TimeClock() : nullptr; }
SoundControl* Sound() { return App::Instance() ? App::SndMgr() : nullptr; }

// "level" (company level) and "currentDay" (login day) of the advert events.
AnalyticsUtil::Props LevelAndDay(const std::shared_ptr<DataSysUser>& u) {
    return {{"level", static_cast<int64_t>(u ? u->Company().Level() : 0)},
            {"currentDay", static_cast<int64_t>(u ? u->viewUser->loginDayz : 0)}};
}
// Takes the props by value and puts the placement in front, leaving the caller's own list as it
// was.
AnalyticsUtil::Props WithPosition(const std::string& placement, AnalyticsUtil::Props props) {
    props.insert(props.begin(), {"adPosition", placement});
    return props;
}
void SendAttribution(const std::string& name) {
    AttributionUtil::SendEvent(name);
    JavaBridge::Send("fbEvt", {{"event", name}});
}
}  // namespace

// ---- listeners ---------------------------------------------------------------

AdsMgr::RewardVideoAdListener::RewardVideoAdListener(AdsMgr* ex, std::string i, std::string sc)
    : example(ex), id(std::move(i)), scenario(std::move(sc)) {
    // A new listener wipes the manager's last error code, so a code read later belongs to this
    // load or a later one.
    if (example) example->errorCode = 0;
}

// The slot is keyed by network id and not by placement, so one finished load serves whichever
// placement asks next. The interaction listener is made before the entry is stored, so a listener
// found in adDict is ready to show.
void AdsMgr::RewardVideoAdListener::OnRewardVideoAdLoad() {
    videolistener = std::make_shared<RewardAdInteractionListener>(example, id);
    if (!example) return;
    example->adDict[id] = shared_from_this();
    example->currentRewardAdLoaded = true;
}

bool AdsMgr::RewardVideoAdListener::ShowRewardVideoAd() {
    auto& prefs = engine::Prefs::Current();
    // The stored mark lets the first-show event go out once per preferences store, not once per
    // run.
    if (prefs.GetInt("adShow") == 0) {
        AttributionUtil::SendEvent("adshow_ture", "1");
        prefs.SetInt("adShow", 1);
    }
    return RewardVideoAdTopOn::ShowRewardVideoAd(id, scenario);
}

// Records the error for the manager and leaves the slot in adDict as it is; no new load starts
// here.
void AdsMgr::RewardVideoAdListener::OnError(int code, const std::string& message) {
    if (example) {
        example->errorCode = code;
        example->errMsg = "错误！" + message;
    }
    engine::Log::Error("rewarded advert {}: error {} {}", id, code, message);
}

void AdsMgr::RewardVideoAdListener::OnRewardVideoCached() {
    if (!example) return;
    example->errorCode = 0;
    example->errMsg = "cached";
}

void AdsMgr::RewardAdInteractionListener::OnAdClose() {
    // The reward notice cleared the flag; a flag still set means the viewer left
    // before the reward, and the completion then only clears it.
    if (AdsMgr::instance) AdsMgr::instance->OnRewardAdCompleted(false);
}

void AdsMgr::RewardAdInteractionListener::OnVideoComplete() {
    engine::Log::Info("rewarded advert {} watched to its reward", id);
    if (AdsMgr::instance) AdsMgr::instance->bShouldCancelReward = false;
}

void AdsMgr::RewardAdInteractionListener::OnRewardVerify(bool rewardVerify, int rewardAmount,
                                                         const std::string& rewardName, int code,
                                                         const std::string& msg) {
    // A failed verification leaves the flag as it is, so it doesn't take back a reward that
    // OnVideoComplete() has already allowed.
    if (rewardVerify && AdsMgr::instance) AdsMgr::instance->bShouldCancelReward = false;
    engine::Log::Info("rewarded advert {} verify {} {} {} {} {}", id, rewardVerify, rewardAmount, rewardName, code,
                      msg);
}

void AdsMgr::RewardAdInteractionListener::OnAdShow() { engine::Log::Info("rewarded advert {} shown", id); }
void AdsMgr::RewardAdInteractionListener::OnAdVideoBarClick() { engine::Log::Info("rewarded advert {} clicked", id); }

void AdsMgr::RewardAdInteractionListener::OnVideoError() {
    engine::Log::Info("rewarded advert {} failed to display", id);
    if (AdsMgr::instance) AdsMgr::instance->OnRewardAdShowFailed();
}

AdsMgr::SplashADListener::SplashADListener(AdsMgr* ex, std::string i) : example(ex), id(std::move(i)) {
    if (example) example->errorCode = 0;
}

// The status becomes 2 for a finished load, against 3 for a failed one, even without a manager.
// The listener has to be stored before ShowSplashAD(), which does nothing when none is kept.
void AdsMgr::SplashADListener::OnSplashADLoad() {
    loadingStatus = 2;
    if (!example) return;
    example->splashAdListener = shared_from_this();
    example->ShowSplashAD();
}

void AdsMgr::SplashADListener::OnSplashADLoadFailed() { loadingStatus = 3; }

// ---- the manager -------------------------------------------------------------

namespace {
// The manager itself, kept by the engine whose run made it.
struct AdsMgrHolder {
    std::unique_ptr<AdsMgr> mgr;
};
}  // namespace

// Returns the existing manager if there is one, and null when no engine can hold a new one. The
// instance pointer is set before InitRewardAD() fills the placement tables.
AdsMgr* AdsMgr::Create() {
    if (!instance) {
        AdsMgrHolder* holder = engine::Engine::CurrentOwned<AdsMgrHolder>();
        if (!holder) return nullptr;
        holder->mgr.reset(new AdsMgr());
        instance = holder->mgr.get();
        instance->InitRewardAD();
    }
    return instance;
}

void AdsMgr::Destroy() {
    // The manager's destructor runs here and makes the shims forget their listeners, then the
    // shared pointer is cleared. Without a holder just the pointer is cleared.
    if (AdsMgrHolder* holder = engine::Engine::CurrentFound<AdsMgrHolder>()) holder->mgr.reset();
    instance = nullptr;
}

AdsMgr::~AdsMgr() {
    // The shim's listeners point back at this manager.
    RewardVideoAdTopOn::ForgetListeners();
    SplashAdTopOn::ForgetListeners();
}

bool AdsMgr::IsPlacement(const std::string& placement) {
    return std::find_if(std::begin(kPlacements), std::end(kPlacements),
                        [&](const char* p) { return placement == p; }) != std::end(kPlacements);
}

// Sends the 16 placements to the same network id. The scenarios differ: with the default
// "dev-scenario", index 0 gets "dev-scenario_1", index 7 gets "dev-scenario_8", and index 8
// onwards gets "dev-scenario_shared".
void AdsMgr::InitRewardAD() {
    const auto& config = engine::Config::Current();
    const std::string networkId = config.Get("advert_placement_id", "dev-reward-placement");
    const std::string scenario = config.Get("advert_scenario_id", "dev-scenario");
    for (int i = 0; i < 16; ++i) rewardADIds[kPlacements[i]] = networkId;
    // Scenario ids already present are kept, while the network ids above are written anew on each
    // call.
    if (scenarioADIds.empty())
        for (int i = 0; i < 16; ++i)
            scenarioADIds[kPlacements[i]] = i < 8 ? scenario + "_" + std::to_string(i + 1) : scenario + "_shared";
    currentRewardAdPlaying.clear();
    // As the ids are equal, the first pass adds the slot and the others find it. An existing slot
    // is left alone, so running this again doesn't drop a loaded advert.
    for (const auto& [placement, id] : rewardADIds)
        if (!adDict.count(id)) {
            adDict[id] = nullptr;
            adLoadingStatusDic[id] = 0.0f;
        }
}

// The order of the checks counts: an unknown placement and a running advert are turned away before
// a skip or a ticket could lead to a grant.
void AdsMgr::TryShowRewardAd(const std::string& placement) {
    if (!IsPlacement(placement)) {
        // No grant exists for it: showing an advert would take the player's time for nothing.
        engine::Log::Warning("rewarded advert asked for the unknown placement \"{}\"; nothing shown", placement);
        return;
    }
    if (bShouldCancelReward) {
        // A second request while an advert plays would replace the listener its close reports to.
        engine::Log::Info("rewarded advert {} asked for while {} plays; ignored", placement, currentRewardAdPlaying);
        return;
    }
    auto u = User();
    // The reward comes without an advert. The cancel flag is known to be down after the check
    // above, so the completion goes on to the grant, and the false sends it through the same
    // counting as a watched advert.
    if (IAPEnabled() && u && u->viewUser->bSkipAdv) {
        currentRewardAdPlaying = placement;
        OnRewardAdCompleted(false);
        return;
    }
    if (u && u->viewUser->skipAdTicket > 0) {
        // The answer comes from a dialog, so the placement is parked here until one of the two
        // callbacks picks it up.
        currentRewardAdTry2Play = placement;
        UIUtil::ShowSkipAdDialog(
            1, [this] { OnConfirmUseSkipAdTicket(); }, [this] { OnCancelUseSkipAdTicket(); });
        return;
    }
    ShowRewardAd(placement);
}

// Does nothing if the shared slot is filled. A placement missing from the tables is passed on with
// empty ids instead of being refused.
void AdsMgr::TryLoadRewardAd(const std::string& placement) {
    if (IsAdLoaded(placement)) {
        engine::Log::Info("rewarded advert {} is loaded already", placement);
        return;
    }
    auto id = rewardADIds.find(placement);
    auto sc = scenarioADIds.find(placement);
    const std::string networkId = id == rewardADIds.end() ? std::string() : id->second;
    currentRewardAdLoading = networkId;
    LoadRewardAdV2(networkId, sc == scenarioADIds.end() ? std::string() : sc->second);
}

// False both for an unknown placement and for an empty slot. With the shared network id, a true
// for one placement holds for the others too.
bool AdsMgr::IsAdLoaded(const std::string& placement) const {
    auto id = rewardADIds.find(placement);
    if (id == rewardADIds.end()) return false;
    auto l = adDict.find(id->second);
    return l != adDict.end() && l->second != nullptr;
}

void AdsMgr::LoadRewardAdV2(const std::string& id, const std::string& scenario) {
    errMsg = "尝试加载广告";
    errorCode = 0;
    // The listener must be made by make_shared, since it stores itself in adDict through
    // shared_from_this() once its advert is loaded.
    RewardVideoAdTopOn::LoadRewardVideoAd(std::make_shared<RewardVideoAdListener>(this, id, scenario));
}

void AdsMgr::ShowRewardAd(const std::string& placement) {
    auto u = User();
    // Tracked before it is known whether an advert exists; "adShow" further down follows a show
    // that succeeded, so the two counts can differ.
    AnalyticsUtil::Track("clickAdShow", WithPosition(placement, LevelAndDay(u)));
    auto idIt = rewardADIds.find(placement);
    const std::string id = idIt == rewardADIds.end() ? std::string() : idIt->second;
    // A copy of the shared pointer, so the listener stays alive while its slot is emptied below.
    auto listener = adDict[id];
    if (!listener) {
        // With nothing ready the player gets a toast, and the load started here can serve a later
        // request.
        if (!AdMediationMgr::Instance()->isRewardedVideoAvailable()) {
            UIUtil::ShowToast(Text("sys_hint_advNotLoaded"));
            TryLoadRewardAd(placement);
            return;
        }
        // The network has an advert but no listener is registered yet. The load may answer during
        // the call, so the slot is read again before giving up.
        TryLoadRewardAd(placement);
        listener = adDict[id];
        if (!listener) {
            UIUtil::ShowToast(Text("sys_hint_advNotLoaded"));
            return;
        }
    }
    if (!listener->ShowRewardVideoAd()) {
        // The network lost its advert between the test and the show.
        adDict[id] = nullptr;
        currentRewardAdLoaded = false;
        UIUtil::ShowToast(Text("sys_hint_advNotLoaded"));
        TryLoadRewardAd(placement);
        return;
    }
    // A listener serves one show. Emptying its slot makes the next request load a new one.
    adDict[id] = nullptr;
    currentRewardAdPlaying = placement;
    currentRewardAdLoaded = false;
    // From here a close means no reward, until a reward notice lowers the flag. While it is up,
    // TryShowRewardAd() also turns down new requests.
    bShouldCancelReward = true;
    currentRewardAdLoading.clear();
    AnalyticsUtil::Track("adShow", WithPosition(placement, LevelAndDay(u)));
}

void AdsMgr::OnRewardAdShowFailed(bool bToast) {
    // With no placement playing and the flag down there is nothing to undo, so a late or repeated
    // failure shows no toast.
    if (currentRewardAdPlaying.empty() && !bShouldCancelReward) return;
    // Nothing is due: a flag left set would eat the next reward.
    bShouldCancelReward = false;
    currentRewardAdPlaying.clear();
    if (bToast) UIUtil::ShowToast(Text("sys_hint_advNotLoaded"));
}

// Ends a rewarded request in one of three ways: cancelled before the reward, dropped for lack of
// player data, or granted and saved. All three clear the playing placement. bSkip is true when a
// ticket paid, which leaves out the counting and its events.
void AdsMgr::OnRewardAdCompleted(bool bSkip) {
    if (bShouldCancelReward) {
        engine::Log::Info("rewarded advert {} closed before its reward: nothing granted", currentRewardAdPlaying);
        bShouldCancelReward = false;
        currentRewardAdPlaying.clear();
        return;
    }
    auto u = User();
    if (!u) {
        engine::Log::Warning("rewarded advert {} completed without player data", currentRewardAdPlaying);
        currentRewardAdPlaying.clear();
        return;
    }
    const auto& v = *u->viewUser;
    if (!bSkip) {
        // The call returns a count and also updates the record, which v refers to, so the next
        // line reads the new value. If the count goes from 2 to 3, "ad_add_3" is sent.
        const int32_t old = u->CountRewardedAdvert();
        const int32_t now = v.advTimesToday;
        if (old == 2 || old == 4 || old == 6 || old == 9) SendAttribution("ad_add_" + std::to_string(now));
        // On login day 0, a count of 9 sends "Ad_9_Day1", while 3 to 7 send nothing.
        if (v.loginDayz == 0 && (now == 1 || now == 2 || (now >= 8 && now <= 15)))
            SendAttribution("Ad_" + std::to_string(now) + "_Day1");
        const int32_t total = v.advTimesTotal;
        // Uses the lifetime total up to login day 2: 25 sends "Ad_25_Day3", 26 sends nothing.
        if (v.loginDayz <= 2 && (total == 20 || total == 25 || total == 30 || total == 35 || total == 40))
            SendAttribution("Ad_" + std::to_string(total) + "_Day3");
    }
    // A copy, so the event below names the granted placement even if the grant's calls change the
    // member.
    const std::string placement = currentRewardAdPlaying;
    GrantPlacement(placement);
    if (!v.bSkipAdv) AnalyticsUtil::Track("adShowEnd", {{"adPosition", placement}});
    u->OnAdDone();
    currentRewardAdPlaying.clear();
    // Saving comes last, so the save holds the reward together with the advert counts.
    SaveLoadMgr::SaveUserData(SaveSlot());
}

void AdsMgr::GrantPlacement(const std::string& p) {
    auto u = User();
    if (!u || p.empty()) return;
    engine::Log::Info("rewarded advert {} granted", p);
    // Raised before the branches and taken back in the last one, so a name without a branch leaves
    // the total unchanged. An empty name or missing player data returns before this.
    ++rewardsGranted;
    if (p == "getDiamond") {
        u->OnAdv2ManaCompleted();
        UIUtil::RefreshResbarResource();
        // The mana is added and the resource bar refreshed first, so the listener hears of a grant
        // already made.
        OnlineListener::Get().AdvertGranted(p);
    } else if (p == "getMoney") {
        u->OnAdv2CoinCompleted();
        OnlineListener::Get().AdvertGranted(p);
    } else if (p == "doubleIncome") {
        u->OnConfirmGetOfflineBenefitsDouble();
    } else if (p == "speedUp") {
        u->OnSpeedUpByAdCompleted();
    } else if (p == "recoverPower" || p == "recruit" || p == "foodStorageGrid" || p == "doubleHarvestFood" ||
               p == "recoverEnergy" || p == "doubleGetReward" || p == "freeUpgrade") {
        // Granted by the screen that asked for the advert.
        OnlineListener::Get().AdvertGranted(p);
    } else if (p == "raisePrice") {
        u->StartRaisePrice();
    } else if (p == "saveTimeCard") {
        u->GetSaveTimeCard();
    } else if (p == "promotion") {
        u->StartPromotionByAdv();
    } else if (p == "clearFatigue") {
        u->RecoverAllCrewFatigue();
    } else if (p == "SpeedUpFoodProduction") {
        u->StartSpeedUpFoodProduction();
    } else {
        --rewardsGranted;
    }
}

// The ticket is spent first, then the parked placement becomes the playing one, because the
// completion reads its placement from there. The completion's save covers the spent ticket as
// well.
void AdsMgr::OnConfirmUseSkipAdTicket() {
    if (auto u = User()) u->UseSkipAdTicket();
    currentRewardAdPlaying = currentRewardAdTry2Play;
    currentRewardAdTry2Play.clear();
    OnRewardAdCompleted(true);
}

void AdsMgr::OnCancelUseSkipAdTicket() {
    // Copied before the member is cleared: ShowRewardAd() takes a reference and would otherwise
    // see an empty name. Declining the ticket leads to the advert, not to the end of the request.
    const std::string placement = currentRewardAdTry2Play;
    currentRewardAdTry2Play.clear();
    ShowRewardAd(placement);
}

// ---- interstitials -----------------------------------------------------------

void AdsMgr::TryShowInterstitialAd() {
    auto u = User();
    if (!u) return;
    const int32_t count = u->viewUser->interstitialAdvTimesToday;
    const int32_t cap = u->GetMaxInterstitialAdTimesPerDay();
    // The cap is exclusive: with a cap of 5, a count of 4 still shows an advert and a count of 5
    // doesn't.
    if (count < cap) {
        engine::Log::Info("### show interstitial AD {}/{}", count, cap);
        if (!(IAPEnabled() && u->viewUser->bSkipAdv)) ShowInterstitialAd();
    } else {
        engine::Log::Info("### skip interstitial AD {}/{}", count, cap);
    }
}

void AdsMgr::ShowInterstitialAd() {
    auto* glue = AdMediationMgr::Instance();
    // A second start while one is showing would save the muted state as oldMusic, and the music
    // would then stay off after the close.
    if (bShowingInterstitial || !glue->IsInterstitialAdReady()) {
        engine::Log::Info("### ShowInterstitialAd, but no ad...");
        return;
    }
    AnalyticsUtil::Track("startInterstitialAd", LevelAndDay(User()));
    // Raised before the show, since the close and failure handlers ignore events while it is down.
    bShowingInterstitial = true;
    // Its own owner: a pause held by another (the guide, a question) is neither taken nor given back here.
    if (Clock* c = GameClock()) c->Pause(true, Clock::kPauseInterstitial);
    if (SoundControl* s = Sound()) {
        // The player's setting is read before muting, so music that was off stays off afterwards.
        oldMusic = s->MusicEnable();
        s->MusicEnable(false);
    }
    // A refused show takes the failure path, which gives back the pause and the music taken just
    // above.
    if (!glue->ShowInterstitialAds()) OnInterstitialAdFailed();
}

namespace {
void RestoreAfterInterstitial(bool oldMusic) {
    if (Clock* c = GameClock()) c->Pause(false, Clock::kPauseInterstitial);
    if (SoundControl* s = Sound()) s->MusicEnable(oldMusic);
}
}  // namespace

void AdsMgr::OnInterstitialAdClosed() {
    // Lets a close through once per show, so a repeated event neither counts the advert twice nor
    // touches the clock.
    if (!bShowingInterstitial) return;
    bShowingInterstitial = false;
    auto u = User();
    if (u) {
        u->CountInterstitialAdvert();
        SaveLoadMgr::SaveUserData(0);
    }
    AnalyticsUtil::Track("closeInterstitialAd", LevelAndDay(u));
    RestoreAfterInterstitial(oldMusic);
}

// Restores clock and music like a close, but counts nothing towards the day's cap and saves
// nothing.
void AdsMgr::OnInterstitialAdFailed() {
    if (!bShowingInterstitial) return;
    bShowingInterstitial = false;
    engine::Log::Info("interstitial advert failed to display; clock and music restored");
    RestoreAfterInterstitial(oldMusic);
}

// ---- splash (nothing starts it) ------------------------------------------------

void AdsMgr::InitSplashAD() {
    if (engine::Prefs::Current().GetInt("newPlayer") == 0) return;
    bHasSplashAD = false;
    splashADId = engine::Config::Current().Get("advert_placement_id", "dev-reward-placement");
    LoadSplashAD();
}

void AdsMgr::LoadSplashAD() {
    // The wait listener hears the flag in both cases, before the early return below.
    if (SplashWaitListener* wait = SplashWaitListener::Current()) wait->Wait4SplashAD(bHasSplashAD);
    if (!bHasSplashAD) return;
    SplashAdTopOn::LoadSplashAd(std::make_shared<SplashADListener>(this, splashADId));
}

void AdsMgr::ShowSplashAD() {
    // The id comes from the listener kept by OnSplashADLoad(), so a call before a finished load
    // shows nothing.
    if (splashAdListener) SplashAdTopOn::ShowSplashAd(splashAdListener->id);
}
