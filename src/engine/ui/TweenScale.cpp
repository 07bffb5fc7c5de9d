/*
 * Connects a tween to the local scale of its object's transform and loads the two end scales from
 * the props.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

Vector3 TweenScale::value() const { return transform()->localScale(); }

void TweenScale::SetValue(const Vector3& v) { transform()->SetLocalScale(v); }

void TweenScale::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
}

}  // namespace engine
