#pragma once
// The advert mediation glue, the game's only caller of the advert network: it
// initialises the network, keeps one rewarded and one interstitial unit loaded,
// reloads a unit after a failed load with a growing wait, shows adverts and
// turns the network's events into calls of the advert manager and into the
// revenue command to the platform side. One instance per engine, created on first
// use and gone with its engine; null with no engine current.
#include <string>

class AdMediationMgr {
public:
    static AdMediationMgr* Instance();
    static AdMediationMgr* GetInstance() { return Instance(); }
    // Forgets the current engine's instance (the next use creates and initialises a new one).
    static void Reset();

    void init();
    void InitRewardAds();
    void InitializeInterstitialAds();
    void LoadRewardedAd();
    void LoadInterstitial();
    bool isRewardedVideoAvailable() const;
    bool IsInterstitialAdReady() const;
    // False, with nothing shown, when no rewarded advert is ready.
    bool ShowRewardAds(const std::string& id);
    bool ShowInterstitialAds();
    // Steps the network, then the retry timers; once per frame.
    void Update();
    // The wait before reloading after `attempts` consecutive failures: 2^min(attempts, 6) seconds.
    static float RetryDelay(int attempts);

    std::string rewardAdUnitId;
    std::string interstitialAdUnitId;
    std::string nowShowingRewardId;
    int retryAttemptReward = 0;
    int retryAttemptInterstitial = 0;
    bool rewardAdLoadFailed = false;
    bool interstitialAdLoadFailed = false;
    float rewardAdLoadFailedTime = 0.0f;
    float interstitialAdLoadFailedTime = 0.0f;
    bool initialised = false;

private:
    AdMediationMgr() = default;
    // Advances a unit's retry timer; true when it is time to load again.
    static bool RetryDue(bool& failed, float& timer, int attempts, float dt);
};
