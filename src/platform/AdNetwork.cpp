/*
 * Simulates advert units as small state machines driven by engine time: Empty, Loading, Ready,
 * Showing and back to Empty. Load and Show set a unit's state, and Show also queues events; Update
 * moves the timers, gathers the events that fall due and runs them after its loop. Unit handlers
 * are looked up at delivery, so one set after the call that caused an event still receives it. A
 * unit must be loaded again after each show.
 */
#include "platform/AdNetwork.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace platform {
namespace {
std::string Setting(const char* key, const char* fallback) { return engine::Config::Current().Get(key, fallback); }
// A negative setting counts as 0, which makes the load or the advert finish on the next update: -3
// gives 0 s.
float Seconds(const char* key, int64_t fallback) {
    const int64_t s = engine::Config::Current().GetInt(key, fallback);
    return static_cast<float>(s < 0 ? 0 : s);
}
const char* KindName(bool rewarded) { return rewarded ? "rewarded" : "interstitial"; }
}  // namespace

AdNetwork& AdNetwork::Shared() { return engine::runtime.Get<AdNetwork>(engine::Runtime::Slot::AdNetwork); }

// Drops the handlers and the undelivered events along with the units and counts, so handlers must
// be set again afterwards.
void AdNetwork::Reset() { *this = AdNetwork(); }

void AdNetwork::Initialize(const std::string& sdkKey, std::function<void()> onInitialised) {
    engine::Log::Info("advert network: initialising ({} characters of key)", sdkKey.size());
    onInitialised_ = std::move(onInitialised);
    initPending_ = true;
}

void AdNetwork::Load(const std::string& unitId, Kind kind) {
    Unit& u = units_[unitId];
    u.kind = kind;
    // A unit that is loading, ready or on screen keeps its state and timer, so a repeated load
    // neither restarts the delay nor causes a second "loaded".
    if (u.state != State::Empty) return;
    u.state = State::Loading;
    u.timer = 0.0f;
}

bool AdNetwork::IsReady(const std::string& unitId, Kind kind) const {
    auto it = units_.find(unitId);
    return it != units_.end() && it->second.kind == kind && it->second.state == State::Ready;
}

void AdNetwork::Show(const std::string& unitId, Kind kind) {
    const bool rewarded = kind == Kind::Rewarded;
    if (!IsReady(unitId, kind) || Setting("advert_display", "ok") == "fail") {
        engine::Log::Info("advert network: {} advert {} failed to display", KindName(rewarded), unitId);
        // A ready advert that fails to display is used up and needs a new load; a unit still
        // loading carries on.
        if (auto it = units_.find(unitId); it != units_.end() && it->second.state == State::Ready)
            it->second.state = State::Empty;
        queued_.push_back([this, unitId, kind] { Fire(unitId, kind, "displayFailed"); });
        return;
    }
    Unit& u = units_[unitId];
    u.state = State::Showing;
    u.timer = 0.0f;
    u.cancelled = Setting("advert_viewer", "watch") == "cancel";
    if (rewarded) ++rewardedShown_;
    else ++interstitialsShown_;
    queued_.push_back([this, unitId, kind] { Fire(unitId, kind, "displayed"); });
    if (rewarded)
        queued_.push_back([this, unitId] {
            if (rewarded_.revenuePaid) rewarded_.revenuePaid(unitId, Revenue{0.0125, "DesktopNetwork", "REWARDED"});
        });
}

void AdNetwork::Fire(const std::string& unitId, Kind kind, const char* event) {
    const std::string e = event;
    const UnitEvent* handler = nullptr;
    if (kind == Kind::Rewarded) {
        if (e == "loaded") handler = &rewarded_.loaded;
        else if (e == "loadFailed") handler = &rewarded_.loadFailed;
        else if (e == "displayed") handler = &rewarded_.displayed;
        else if (e == "displayFailed") handler = &rewarded_.displayFailed;
        else if (e == "hidden") handler = &rewarded_.hidden;
    } else {
        if (e == "loaded") handler = &interstitial_.loaded;
        else if (e == "loadFailed") handler = &interstitial_.loadFailed;
        else if (e == "displayed") handler = &interstitial_.displayed;
        else if (e == "displayFailed") handler = &interstitial_.displayFailed;
        else if (e == "hidden") handler = &interstitial_.hidden;
    }
    engine::Log::Info("advert network: {} {} {}", KindName(kind == Kind::Rewarded), unitId, e);
    if (handler && *handler) (*handler)(unitId);
}

const AdNetwork::Timing& AdNetwork::CurrentTiming() {
    const uint64_t revision = engine::Config::Revision();
    if (timing_.revision != revision) {
        timing_.loadSeconds = Seconds("advert_load_seconds", 1);
        timing_.playSeconds = Seconds("advert_play_seconds", 5);
        timing_.fill = Setting("advert_fill", "yes") != "no";
        timing_.revision = revision;
    }
    return timing_;
}

void AdNetwork::Update(float seconds) {
    // Events decided before this update, then what time brings; handlers may load or show again.
    std::vector<std::function<void()>> due;
    // Taking the queue out first leaves queued_ empty, so what the handlers cause waits for the
    // next update instead of lengthening the list being run.
    due.swap(queued_);
    if (initPending_) {
        initPending_ = false;
        initialised_ = true;
        // Goes to the front, so that initialisation is reported before events queued by earlier
        // shows.
        if (onInitialised_) due.insert(due.begin(), onInitialised_);
    }
    const Timing& timing = CurrentTiming();
    const float loadSeconds = timing.loadSeconds;
    const float playSeconds = timing.playSeconds;
    const bool fill = timing.fill;
    for (auto& [id, u] : units_) {
        const std::string& unitId = id;  // the events below take copies
        const Kind kind = u.kind;
        if (u.state == State::Loading) {
            u.timer += seconds;
            // With the default 1 s and updates of 0.25 s, the fourth update after the load gets
            // past this test.
            if (u.timer < loadSeconds) continue;
            // The state changes before the event runs, so a "loaded" handler can show the unit at
            // once.
            u.state = fill ? State::Ready : State::Empty;
            due.push_back([this, unitId, kind, fill] { Fire(unitId, kind, fill ? "loaded" : "loadFailed"); });
        } else if (u.state == State::Showing) {
            u.timer += seconds;
            // A viewer who cancels closes the advert half-way, before its reward.
            if (u.timer < (u.cancelled ? playSeconds / 2.0f : playSeconds)) continue;
            u.state = State::Empty;
            // The reward is queued ahead of "hidden", so it is reported before the closing. With 5
            // s of play, a cancelled advert closes at 2.5 s and brings "hidden" alone.
            if (kind == Kind::Rewarded && !u.cancelled)
                due.push_back([this, unitId] {
                    ++rewardsReported_;
                    engine::Log::Info("advert network: rewarded {} reward received", unitId);
                    if (rewarded_.rewardReceived) rewarded_.rewardReceived(unitId, "reward", 1);
                });
            due.push_back([this, unitId, kind] { Fire(unitId, kind, "hidden"); });
        }
    }
    // Handlers run after the loop over units_, since a load for a new id inserts into that map.
    for (auto& f : due) f();
}

}  // namespace platform
