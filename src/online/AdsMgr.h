#pragma once
// The one entry to adverts. A rewarded advert is asked for by placement name,
// shown through the mediation glue, and its placement's reward granted when it
// closes after the network reported the reward; skip-advert tickets and the
// bought no-ads entitlement replace the advert. Interstitials are shown at a
// few screen closings within the server's daily cap, with the game clock paused
// and the music off while they play.
#include "engine/core/OwnedField.h"

#include <map>
#include <memory>
#include <string>

class AdsMgr {
public:
    class RewardAdInteractionListener;
    // One load request for a network placement id.
    class RewardVideoAdListener : public std::enable_shared_from_this<RewardVideoAdListener> {
    public:
        RewardVideoAdListener(AdsMgr* example, std::string id, std::string scenario);
        // The network has an advert ready: this listener becomes the placement's loaded advert.
        void OnRewardVideoAdLoad();
        // Hands the advert to the network; false when the network cannot show it.
        bool ShowRewardVideoAd();
        void OnError(int code, const std::string& message);
        void OnRewardVideoCached();
        void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> l) {
            videolistener = std::move(l);
        }

        AdsMgr* example = nullptr;
        std::string id;
        std::string scenario;
        std::shared_ptr<RewardAdInteractionListener> videolistener;
    };
    // The events of one shown advert.
    class RewardAdInteractionListener {
    public:
        RewardAdInteractionListener(AdsMgr* example, std::string id) : example(example), id(std::move(id)) {}
        // The advert closed: granted only when its reward was reported before.
        void OnAdClose();
        // The network reported the reward.
        void OnVideoComplete();
        void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName, int errorCode,
                            const std::string& errorMsg);
        void OnAdShow();
        void OnAdVideoBarClick();
        // The advert could not be displayed: it ends without a reward.
        void OnVideoError();
        void OnSkippedVideo() {}

        AdsMgr* example = nullptr;
        std::string id;
    };
    struct SplashADListener : public std::enable_shared_from_this<SplashADListener> {
        SplashADListener(AdsMgr* example, std::string id);
        void OnSplashADLoad();
        void OnSplashADLoadFailed();
        AdsMgr* example = nullptr;
        std::string id;
        int loadingStatus = 1;  // 1 loading, 2 loaded, 3 failed
    };

    // The run's advert manager, which the current engine owns: null before `Create`,
    // after `Destroy` and with no engine current; it goes with its engine.
    static constexpr engine::ScopedCurrent<AdsMgr> instance{};
    static AdsMgr* Create();
    static void Destroy();
    ~AdsMgr();

    // The 16 placement names, in table order.
    static const char* const kPlacements[16];
    static bool IsPlacement(const std::string& placement);

    void InitRewardAD();
    void TryShowRewardAd(const std::string& placement);
    void TryLoadRewardAd(const std::string& placement);
    bool IsAdLoaded(const std::string& placement) const;
    void LoadRewardAdV2(const std::string& id, const std::string& scenario);
    void ShowRewardAd(const std::string& placement);
    void OnRewardAdCompleted(bool bSkip);
    // A shown advert that could not be displayed, or closed with nobody to report to:
    // nothing is due any more.
    void OnRewardAdShowFailed(bool bToast = true);
    void OnConfirmUseSkipAdTicket();
    void OnCancelUseSkipAdTicket();
    bool CouldShowRewardAd() const { return currentRewardAdLoaded; }
    bool IsPlayingAd() const { return !currentRewardAdPlaying.empty(); }

    void TryShowInterstitialAd();
    void ShowInterstitialAd();
    void OnInterstitialAdClosed();
    // The interstitial failed to display: the clock and the music come back, nothing is counted.
    void OnInterstitialAdFailed();
    bool IsShowingInterstitial() const { return bShowingInterstitial; }

    void InitSplashAD();
    void LoadSplashAD();
    void ShowSplashAD();
    void ReloadAllAds() {}

    std::map<std::string, std::string> rewardADIds;
    std::map<std::string, std::string> scenarioADIds;
    std::map<std::string, std::shared_ptr<RewardVideoAdListener>> adDict;
    std::map<std::string, float> adLoadingStatusDic;
    std::string currentRewardAdLoading;
    bool currentRewardAdLoaded = false;
    std::string currentRewardAdTry2Play;
    std::string currentRewardAdPlaying;
    bool bShouldCancelReward = false;
    bool oldMusic = false;
    bool bShowAdditionalAd = false;
    bool bHasSplashAD = false;
    std::string splashADId;
    std::shared_ptr<SplashADListener> splashAdListener;
    int errorCode = 0;
    std::string errMsg;
    // Kept from the network's older interface; nothing uses them.
    std::shared_ptr<RewardVideoAdListener> rewardAd;
    bool isLoadingAd = false;

    // Adverts granted this run (the run report).
    int rewardsGranted = 0;

private:
    AdsMgr() = default;
    void GrantPlacement(const std::string& placement);
    // An interstitial is showing: its close or failure lifts its own pause of the clock.
    bool bShowingInterstitial = false;
};
