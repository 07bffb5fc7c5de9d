/*
 * Tests a ray against a ball in world space and gives its box. Raycast and bounds both take the
 * centre through the transform and the radius from WorldRadius, so they agree under scaling.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/PropertyBag.h"

#include <cmath>

namespace engine {

float SphereCollider::WorldRadius() const {
    const Vector3 s = glm::abs(transform()->lossyScale());
    return radius * std::max(s.x, std::max(s.y, s.z));
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Vector3 c = transform()->TransformPoint(center);
    const float r = WorldRadius();
    const Vector3 oc = ray.origin - c;
    const float b = glm::dot(oc, ray.direction);
    const float cc = glm::dot(oc, oc) - r * r;
    // With a unit direction the quadratic's leading term is 1, so the roots are -b ± sqrt(disc).
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    float t = -b - std::sqrt(disc);
    // An origin inside the ball hits at distance 0; with the ball behind, both roots are negative
    // and the next line rejects it.
    if (t < 0.0f) t = cc <= 0.0f ? 0.0f : -b + std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    hit.collider = this;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    const Vector3 n = hit.point - c;
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : -ray.direction;
    return true;
}

Bounds SphereCollider::bounds() const {
    return Bounds(transform()->TransformPoint(center), Vector3(WorldRadius() * 2.0f));
}

void SphereCollider::ReadProps(const PropertyBag& p) {
    center = p.GetVector3("center", center);
    radius = p.GetFloat("radius", radius);
}

}  // namespace engine
