/*
 * Declares a scale tween whose ends default to one on each axis, so an unset end means unscaled.
 */
#pragma once
// Scales its object.
#include "engine/core/Transform.h"
#include "engine/ui/ValueTweener.h"

namespace engine {

class TweenScale : public ValueTweener<TweenScale, Vector3> {
public:
    Vector3 from{1.0f};
    Vector3 to{1.0f};

    Vector3 value() const;
    void SetValue(const Vector3& v);

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
