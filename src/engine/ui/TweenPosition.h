#pragma once
// Moves its object, in local or world space.
#include "engine/core/Transform.h"
#include "engine/ui/ValueTweener.h"

namespace engine {

class TweenPosition : public ValueTweener<TweenPosition, Vector3> {
public:
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    bool worldSpace = false;

    Vector3 value() const;
    void SetValue(const Vector3& v);

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
