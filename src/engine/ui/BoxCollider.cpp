/*
 * Answers point tests, ray casts and world bounds for one box, working in the object's local space
 * and converting through its transform. localRect chooses the rectangle, LocalBox adds the depth,
 * and Raycast and bounds build on that box, so a size borrowed from the widget reaches them all.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Rect BoxCollider::localRect() const {
    // Both x and y must be zero to borrow the widget's rectangle, and center then shifts it.
    if (size.x == 0.0f && size.y == 0.0f)
        if (auto* w = gameObject()->GetComponent<UIWidget>()) {
            Rect r = w->localRect();
            r.x += center.x;
            r.y += center.y;
            return r;
        }
    // Center (3, 0) with size (10, 4) gives the corner (-2, -2).
    return Rect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

bool BoxCollider::Contains(const Vector3& worldPoint) const {
    // Local z is ignored, so depth plays no part here.
    const Vector3 local = transform()->InverseTransformPoint(worldPoint);
    return localRect().Contains(local.x, local.y);
}

void BoxCollider::ReadProps(const PropertyBag& p) {
    center = p.GetVector3("center", center);
    size = p.GetVector3("size", size);
    isTrigger = p.GetBool("isTrigger", isTrigger);
}

Bounds BoxCollider::LocalBox() const {
    const Rect r = localRect();
    Bounds b;
    b.center = Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, center.z);
    b.extents = Vector3(r.width * 0.5f, r.height * 0.5f, size.z * 0.5f);
    return b;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const Vector3 o = Vector3(toLocal * glm::vec4(ray.origin, 1.0f));
    // The zero w keeps the object's position out of the direction.
    const Vector3 d = Vector3(toLocal * glm::vec4(ray.direction, 0.0f));
    if (glm::length(d) <= 0.0f) return false;
    float t = 0.0f;
    const Ray local(o, d);
    if (!LocalBox().IntersectRay(local, t)) return false;
    const Vector3 world = transform()->TransformPoint(local.GetPoint(t));
    // Measured again in world units, because a scaled transform makes local lengths differ from
    // maxDistance's.
    const float distance = glm::length(world - ray.origin);
    if (distance > maxDistance) return false;
    hit.collider = this;
    hit.point = world;
    hit.distance = distance;
    // The face the ray entered by: the axis whose slab it crossed last.
    const Bounds box = LocalBox();
    const Vector3 p = local.GetPoint(t) - box.center;
    Vector3 n(0.0f);
    float best = -1.0f;
    for (int i = 0; i < 3; ++i) {
        // A score of 1 lies on the face. With extents (5, 2, 0), a hit at (1, 1, 0) scores 0.2,
        // 0.5 and 1, so z wins.
        const float e = box.extents[i] > 0.0f ? std::abs(p[i]) / box.extents[i] : 1.0f;
        if (e > best) {
            best = e;
            n = Vector3(0.0f);
            n[i] = p[i] < 0.0f ? -1.0f : 1.0f;
        }
    }
    hit.normal = glm::normalize(transform()->TransformDirection(n));
    return true;
}

Bounds BoxCollider::bounds() const {
    const Bounds local = LocalBox();
    Bounds world(transform()->TransformPoint(local.center), Vector3(0.0f));
    // The bits of i pick the signs: 5 means +x, -y, +z. Under rotation any corner may be the
    // outermost.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner = local.center +
            Vector3((i & 1) ? local.extents.x : -local.extents.x, (i & 2) ? local.extents.y : -local.extents.y,
                    (i & 4) ? local.extents.z : -local.extents.z);
        world.Encapsulate(transform()->TransformPoint(corner));
    }
    return world;
}

}  // namespace engine
