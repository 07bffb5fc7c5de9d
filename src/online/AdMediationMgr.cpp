/*
 * Drives one rewarded and one interstitial advert through loading, showing and reloading on top of
 * the platform's advert network. Instance() builds the object and calls init(), whose callback
 * registers the event handlers and starts the first loads. Update() has to run after that, because
 * it steps the network and counts down the wait after a failed load. Rewarded outcomes go to
 * RewardVideoAdTopOn under the id last accepted by ShowRewardAds(), while interstitial ones go
 * straight to AdsMgr.
 */
#include "online/AdMediationMgr.h"

#include "online/AdsMgr.h"
#include "online/JavaBridge.h"
#include "online/RewardVideoAdTopOn.h"
#include "platform/AdNetwork.h"

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
platform::AdNetwork& Network() { return platform::AdNetwork::Shared(); }

// The glue of the engine whose run made it. The network's handlers point at it,
// so they go with it.
struct MediationHolder {
    std::unique_ptr<AdMediationMgr> mgr;
    // The body runs before mgr is destroyed, so the network is reset while the handlers' target
    // still exists. An engine that never made the glue leaves the network alone.
    ~MediationHolder() {
        if (mgr) Network().Reset();
    }
};

// Tries growing precision until the text reads back equal: 0.125 gives "0.1", then "0.12", then
// "0.125". Large values may come out in exponent form, as 1000000 gives "1e+06". Seventeen digits
// are enough for a finite double, so the loop needs no fallback.
std::string Decimal(double v) {
    // General number format: the shortest text that reads back as the value.
    char buf[32];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}
}  // namespace

AdMediationMgr* AdMediationMgr::Instance() {
    MediationHolder* holder = engine::Engine::CurrentOwned<MediationHolder>();
    if (!holder) return nullptr;
    auto& slot = holder->mgr;
    if (!slot) {
        slot.reset(new AdMediationMgr());
        const auto& config = engine::Config::Current();
        slot->rewardAdUnitId = config.Get("advert_rewarded_unit", "dev-rewarded-unit");
        slot->interstitialAdUnitId = config.Get("advert_interstitial_unit", "dev-interstitial-unit");
        slot->nowShowingRewardId.clear();
        // Comes last because the loads started from init() use the unit ids set above. The slot is
        // filled by now, so an Instance() call made meanwhile finds this object instead of making
        // a second.
        slot->init();
    }
    return slot.get();
}

void AdMediationMgr::Reset() {
    // The network's handlers point at this instance.
    Network().Reset();
    if (MediationHolder* holder = engine::Engine::CurrentFound<MediationHolder>()) holder->mgr.reset();
}

void AdMediationMgr::init() {
    // Set before the network answers, so it says that initialising was asked for, not that adverts
    // can be loaded.
    initialised = true;
    Network().Initialize(engine::Config::Current().Get(engine::Config::AdvertAppId), [this] {
        InitRewardAds();
        InitializeInterstitialAds();
    });
}

void AdMediationMgr::InitRewardAds() {
    platform::AdNetwork::RewardedEvents e;
    e.loaded = [this](const std::string&) {
        retryAttemptReward = 0;
        rewardAdLoadFailed = false;
    };
    // The timer restarts at the failure and the count goes up first, so a first failure waits for
    // 2 seconds. A successful load sets the count back to 0.
    e.loadFailed = [this](const std::string&) {
        rewardAdLoadFailed = true;
        rewardAdLoadFailedTime = 0.0f;
        retryAttemptReward += 1;
    };
    e.displayFailed = [this](const std::string&) {
        // Ends the advert the manager is waiting on, then loads the next one.
        RewardVideoAdTopOn::onRewardedVideoAdFailed(nowShowingRewardId);
        LoadRewardedAd();
    };
    e.hidden = [this](const std::string&) {
        RewardVideoAdTopOn::onRewardedVideoAdClosed(nowShowingRewardId);
        LoadRewardedAd();
    };
    // Passes the earned reward on and grants nothing itself; the close is reported separately by
    // the hidden handler.
    e.rewardReceived = [this](const std::string&, const std::string&, int) {
        engine::Log::Info("### give reward");
        RewardVideoAdTopOn::onRewardedVideoDidRewardSucess(nowShowingRewardId);
    };
    e.revenuePaid = [](const std::string& unitId, const platform::AdNetwork::Revenue& info) {
        JavaBridge::Send("OnRewardedAdRevenuePaidEvent",
                         {{"revenue", Decimal(info.revenue)},
                          {"networkName", info.networkName},
                          {"format", info.format},
                          {"adUnitId", unitId}});
    };
    // The handlers are in place before the first load, so its outcome can't be missed.
    Network().SetRewardedEvents(std::move(e));
    LoadRewardedAd();
}

void AdMediationMgr::InitializeInterstitialAds() {
    platform::AdNetwork::InterstitialEvents e;
    e.loaded = [this](const std::string&) { retryAttemptInterstitial = 0; };
    e.loadFailed = [this](const std::string&) {
        interstitialAdLoadFailedTime = 0.0f;
        interstitialAdLoadFailed = true;
        retryAttemptInterstitial += 1;
    };
    // The manager may be gone by the time an event arrives. The next advert is loaded either way.
    e.displayFailed = [this](const std::string&) {
        if (AdsMgr::instance) AdsMgr::instance->OnInterstitialAdFailed();
        LoadInterstitial();
    };
    e.hidden = [this](const std::string&) {
        if (AdsMgr::instance) AdsMgr::instance->OnInterstitialAdClosed();
        LoadInterstitial();
    };
    Network().SetInterstitialEvents(std::move(e));
    LoadInterstitial();
}

void AdMediationMgr::LoadRewardedAd() { Network().LoadRewarded(rewardAdUnitId); }
void AdMediationMgr::LoadInterstitial() { Network().LoadInterstitial(interstitialAdUnitId); }
bool AdMediationMgr::isRewardedVideoAvailable() const { return Network().IsRewardedReady(rewardAdUnitId); }
bool AdMediationMgr::IsInterstitialAdReady() const { return Network().IsInterstitialReady(interstitialAdUnitId); }

bool AdMediationMgr::ShowRewardAds(const std::string& id) {
    if (!isRewardedVideoAvailable()) return false;
    // Stored before the show, so events raised during it carry the new id. A refused request
    // leaves the earlier id in place.
    nowShowingRewardId = id;
    Network().ShowRewarded(rewardAdUnitId);
    return true;
}

bool AdMediationMgr::ShowInterstitialAds() {
    if (!IsInterstitialAdReady()) return false;
    Network().ShowInterstitial(interstitialAdUnitId);
    return true;
}

// One failure gives 2 seconds, three give 8, and six or more stay at 64.
float AdMediationMgr::RetryDelay(int attempts) { return std::pow(2.0f, static_cast<float>(std::min(attempts, 6))); }

// Changes the caller's flag and timer. Clearing the flag once the wait is over makes one load
// request per failure. With one attempt and frames of 0.5 seconds, the fourth call returns true.
bool AdMediationMgr::RetryDue(bool& failed, float& timer, int attempts, float dt) {
    if (!failed) return false;
    timer += dt;
    if (timer < RetryDelay(attempts)) return false;
    failed = false;
    return true;
}

void AdMediationMgr::Update() {
    const float dt = engine::Time::deltaTime;
    // The network goes first, so a failure it reports in this step starts its wait in the same
    // frame.
    Network().Update(dt);
    if (RetryDue(rewardAdLoadFailed, rewardAdLoadFailedTime, retryAttemptReward, dt)) LoadRewardedAd();
    if (RetryDue(interstitialAdLoadFailed, interstitialAdLoadFailedTime, retryAttemptInterstitial, dt))
        LoadInterstitial();
}
