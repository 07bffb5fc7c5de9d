#pragma once
// Turns its object through Euler angles in degrees (blended angle by angle, so 0 to 360 is a whole turn).
#include "engine/core/Transform.h"
#include "engine/ui/ValueTweener.h"

namespace engine {

class TweenRotation : public ValueTweener<TweenRotation, Vector3> {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};

    Vector3 value() const;
    void SetValue(const Vector3& v);

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
