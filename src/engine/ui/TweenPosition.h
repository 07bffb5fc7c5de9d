#pragma once
// Moves its object, in local or world space.
#include "engine/core/Transform.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenPosition : public UITweener {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    bool worldSpace = false;

    Vector3 value() const;
    void SetValue(const Vector3& v);
    static TweenPosition* Begin(GameObject* go, float duration, const Vector3& target);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void ReadProps(const PropertyBag& p) override;

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(from + (to - from) * factor); }
};

}  // namespace engine
