#pragma once
// Fades the widget (or else the panel) on its object.
#include "engine/ui/UITweener.h"

namespace engine {

class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void SetValue(float a);
    // Starts a fade from the current alpha on `go` (adding the tween when it has none).
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void ReadProps(const PropertyBag& p) override;

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(from + (to - from) * factor); }
};

}  // namespace engine
