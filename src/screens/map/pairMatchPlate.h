#pragma once
// One picture plate of the pair-match playground: selected plates turn in
// place with their outline on; a taken pair flies to its meeting point.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

class pairMatchPlate : public engine::Component {
public:
    pairMatchPlate();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void Initialize(int32_t Id);
    void OnSelect();
    void OnDeselect();
    void GoMatch(const engine::Vector3& pos);
    void PendingGoMatch();
    void OnMoveDone();

    static constexpr float kMoveSeconds = 0.5f;
    static constexpr int32_t kMatchedLayer = 17;

    int32_t patternId = 0;
    bool bMain = false;
    bool bSelected = false;
    float rotateSpeed = 90.0f;
    engine::Vector3 matchPos{0.0f};
    engine::Handle<engine::Rigidbody> rgBdy;
    engine::Handle<engine::MeshRenderer> rnd;
    engine::Handle<engine::Collider> collider;
    // The outline effect: shown while the plate is selected.
    engine::Handle<engine::GameObject> drawOutline;
    // The plate rests where it lies while selected (the playground has no physics of its own).
    bool bFrozen = false;
};
