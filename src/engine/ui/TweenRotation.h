#pragma once
// Turns its object through Euler angles in degrees (blended angle by angle, so 0 to 360 is a whole turn).
#include "engine/core/Transform.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenRotation : public UITweener {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};

    Vector3 value() const;
    void SetValue(const Vector3& v);
    static TweenRotation* Begin(GameObject* go, float duration, const Vector3& target);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void ReadProps(const PropertyBag& p) override;

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(from + (to - from) * factor); }
};

}  // namespace engine
