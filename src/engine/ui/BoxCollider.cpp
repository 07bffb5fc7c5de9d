#include "engine/ui/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Rect BoxCollider::localRect() const {
    if (size.x == 0.0f && size.y == 0.0f)
        if (auto* w = gameObject()->GetComponent<UIWidget>()) {
            Rect r = w->localRect();
            r.x += center.x;
            r.y += center.y;
            return r;
        }
    return Rect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

bool BoxCollider::Contains(const Vector3& worldPoint) const {
    const Vector3 local = transform()->InverseTransformPoint(worldPoint);
    return localRect().Contains(local.x, local.y);
}

void BoxCollider::ReadProps(const PropertyBag& p) {
    center = p.GetVector3("center", center);
    size = p.GetVector3("size", size);
    isTrigger = p.GetBool("isTrigger", isTrigger);
}

}  // namespace engine
