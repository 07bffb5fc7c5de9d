#pragma once
// A box that takes touches (a widget's hit area, or a blocker that swallows
// touches meant for what is below it). Without a size of its own it takes the
// rectangle of the widget on its object. Ray casts see it as a box in its
// object's space (depth size.z).
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{0.0f};
    bool isTrigger = false;

    // The hit rectangle in local units: x, y its bottom-left corner.
    Rect localRect() const;
    bool Contains(const Vector3& worldPoint) const;

    void ReadProps(const PropertyBag& p) override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    Bounds bounds() const override;

private:
    Bounds LocalBox() const;
};

}  // namespace engine
