#pragma once
// The live components of kinds the engine finds without walking the scene:
// UI roots, toggles, colliders, cameras and the navigation graph's host. Each
// engine has one (engine-owned, at hand through Engine::registries()), so what
// a run registers goes with its engine. With no engine current, the lists read
// empty and a component registers nowhere.
#include <vector>

namespace engine {

class Camera;
class Collider;
class NavGraphHost;
class UIRoot;
class UIToggle;

struct SceneRegistry {
    std::vector<UIRoot*> roots;
    std::vector<UIToggle*> toggles;
    std::vector<Collider*> colliders;
    std::vector<Camera*> cameras;
    NavGraphHost* navHost = nullptr;

    // The current engine's registry, or null.
    static SceneRegistry* Current();
};

}  // namespace engine
