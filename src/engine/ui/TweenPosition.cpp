/*
 * Connects a tween to its object's position, with worldSpace choosing the space for reads and
 * writes alike.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

Vector3 TweenPosition::value() const { return worldSpace ? transform()->position() : transform()->localPosition(); }

void TweenPosition::SetValue(const Vector3& v) {
    if (worldSpace) transform()->SetPosition(v);
    else transform()->SetLocalPosition(v);
}

void TweenPosition::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    // The present values are passed as fallbacks, so defaults set in code survive a missing key.
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
    worldSpace = p.GetBool("worldSpace", worldSpace);
}

}  // namespace engine
