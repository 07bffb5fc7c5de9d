#pragma once
// Base of the shapes the ray casts see. An enabled collider on an active
// object is in the scene's list; its object's layer is what layer masks test.
#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

#include <vector>

namespace engine {

struct RaycastHit;

class Collider : public Component {
public:
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Where the ray first meets the shape within maxDistance.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) = 0;
    // The world box around the shape.
    virtual Bounds bounds() const = 0;

    // The live colliders, in the order they were enabled.
    static const std::vector<Collider*>& All();

private:
    void Unlist();
    bool listed_ = false;
};

}  // namespace engine
