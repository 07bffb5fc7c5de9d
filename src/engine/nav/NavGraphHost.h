#pragma once
// The scene's navigation graph as a component: the grid's place and size come
// from the template, Scan rebuilds it from the colliders, and the walking
// agents of the scene use the host that woke last.
#include "engine/core/Component.h"
#include "engine/nav/NavGraph.h"

namespace engine {

class NavGraphHost : public Component {
public:
    NavGraph graph;
    Vector3 origin{0.0f};
    int32_t width = 0;
    int32_t depth = 0;
    float cellSize = 1.0f;
    int32_t walkableMask = 1 << 7;
    int32_t obstacleMask = 0;
    bool scanOnStart = true;

    void ReadProps(const PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rebuilds the whole graph from the colliders now (after a facility is built or moved).
    void Scan();

    static NavGraphHost* active();
};

}  // namespace engine
