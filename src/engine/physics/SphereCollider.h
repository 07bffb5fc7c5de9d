#pragma once
// A ball by centre (in its object's space) and radius (scaled by the largest world scale).
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    Bounds bounds() const override;
    void ReadProps(const PropertyBag& p) override;

private:
    float WorldRadius() const;
};

}  // namespace engine
