#pragma once
// The newbie guide as the rules consult and start it. The game installs the set that
// reaches its guide manager; the defaults stand for a game without one.
class GuideHooks {
public:
    virtual ~GuideHooks() = default;

    enum class State {
        Present,  // the game has a guide manager
        Doing,  // a chapter is running
        Enabled,  // a new game starts with the guide
        TapsFree,  // no screen that takes the player's taps is open, so a chapter may start
    };
    // The defaults: no guide, and the player's taps are free.
    virtual bool Is(State state) { return state == State::TapsFree; }
    virtual bool IsGuideDone(int guideId) { return false; }
    virtual void ActiveGuides(int guideId) {}
    virtual void SetEnabled(bool enabled) {}

    bool HasGuide() { return Is(State::Present); }
    bool IsDoingGuide() { return Is(State::Doing); }
    bool IsEnabled() { return Is(State::Enabled); }
    bool CanResponseClick() { return Is(State::TapsFree); }
};
