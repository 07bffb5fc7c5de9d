#pragma once
// Scales its object.
#include "engine/core/Transform.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenScale : public UITweener {
public:
    Vector3 from{1.0f};
    Vector3 to{1.0f};

    Vector3 value() const;
    void SetValue(const Vector3& v);
    static TweenScale* Begin(GameObject* go, float duration, const Vector3& target);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void ReadProps(const PropertyBag& p) override;

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(from + (to - from) * factor); }
};

}  // namespace engine
