#pragma once
// The advert mediation service, on a desktop. It keeps one state per advert
// unit: a load fills the unit after a short delay, a show plays the advert for
// a few engine seconds and then reports the reward and the closing, as a phone's
// network does. Every event is delivered from `Update`, never inside the call
// that caused it. Settings of the data folder's config.json make it fail:
//   "advert_fill": "no"          every load fails (no fill)
//   "advert_display": "fail"     every show fails to display
//   "advert_viewer": "cancel"    the viewer closes the advert before its reward
//   "advert_load_seconds", "advert_play_seconds": the delays (defaults 1 and 5)
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class AdNetwork {
public:
    using UnitEvent = std::function<void(const std::string& unitId)>;
    struct Revenue {
        double revenue = 0.0;
        std::string networkName;
        std::string format;
    };
    // The events of a rewarded unit; any may be left empty.
    struct RewardedEvents {
        UnitEvent loaded, loadFailed, displayed, displayFailed, clicked, hidden;
        std::function<void(const std::string& unitId, const std::string& label, int amount)> rewardReceived;
        std::function<void(const std::string& unitId, const Revenue& info)> revenuePaid;
    };
    struct InterstitialEvents {
        UnitEvent loaded, loadFailed, displayed, displayFailed, clicked, hidden;
    };

    static AdNetwork& Shared();

    // Initialisation reports itself done on the next update.
    void Initialize(const std::string& sdkKey, std::function<void()> onInitialised);
    bool IsInitialized() const { return initialised_; }
    void SetRewardedEvents(RewardedEvents events) { rewarded_ = std::move(events); }
    void SetInterstitialEvents(InterstitialEvents events) { interstitial_ = std::move(events); }

    void LoadRewarded(const std::string& unitId) { Load(unitId, Kind::Rewarded); }
    void LoadInterstitial(const std::string& unitId) { Load(unitId, Kind::Interstitial); }
    bool IsRewardedReady(const std::string& unitId) const { return IsReady(unitId, Kind::Rewarded); }
    bool IsInterstitialReady(const std::string& unitId) const { return IsReady(unitId, Kind::Interstitial); }
    void ShowRewarded(const std::string& unitId) { Show(unitId, Kind::Rewarded); }
    void ShowInterstitial(const std::string& unitId) { Show(unitId, Kind::Interstitial); }

    // Advances the loads and the adverts on screen by `seconds` of engine time.
    void Update(float seconds);

    // What the viewer saw, for the run report: adverts shown and rewards reported.
    int RewardedShown() const { return rewardedShown_; }
    int RewardsReported() const { return rewardsReported_; }
    int InterstitialsShown() const { return interstitialsShown_; }
    void Reset();

private:
    enum class Kind { Rewarded, Interstitial };
    enum class State { Empty, Loading, Ready, Showing };
    struct Unit {
        Kind kind = Kind::Rewarded;
        State state = State::Empty;
        float timer = 0.0f;
        bool cancelled = false;
    };
    void Load(const std::string& unitId, Kind kind);
    bool IsReady(const std::string& unitId, Kind kind) const;
    void Show(const std::string& unitId, Kind kind);
    void Fire(const std::string& unitId, Kind kind, const char* event);

    bool initialised_ = false;
    std::function<void()> onInitialised_;
    bool initPending_ = false;
    RewardedEvents rewarded_;
    InterstitialEvents interstitial_;
    std::map<std::string, Unit> units_;
    // The settings each update reads, read again only when the settings change.
    struct Timing {
        uint64_t revision = 0;
        float loadSeconds = 1.0f;
        float playSeconds = 5.0f;
        bool fill = true;
    };
    const Timing& CurrentTiming();
    Timing timing_;
    // Events decided in a call wait for the next update.
    std::vector<std::function<void()>> queued_;
    int rewardedShown_ = 0;
    int rewardsReported_ = 0;
    int interstitialsShown_ = 0;
};

}  // namespace platform
