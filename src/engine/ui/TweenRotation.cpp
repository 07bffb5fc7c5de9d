/*
 * Connects a tween to the local Euler angles of its object's transform and loads the two end
 * rotations from the props.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

Vector3 TweenRotation::value() const { return transform()->localEulerAngles(); }

void TweenRotation::SetValue(const Vector3& v) { transform()->SetLocalEulerAngles(v); }

void TweenRotation::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
}

}  // namespace engine
