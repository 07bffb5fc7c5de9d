#pragma once
// The newbie guide as the rules consult and start it. The game installs the set that
// reaches its guide manager; the defaults stand for a game without one.
class GuideHooks {
public:
    virtual ~GuideHooks() = default;

    // The game has a guide manager.
    virtual bool HasGuide() { return false; }
    virtual bool IsDoingGuide() { return false; }
    virtual bool IsGuideDone(int guideId) { return false; }
    virtual void ActiveGuides(int guideId) {}
    // Whether a new game starts with the guide.
    virtual bool IsEnabled() { return false; }
    virtual void SetEnabled(bool enabled) {}
};
