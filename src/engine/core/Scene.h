#pragma once
// The root objects of the loaded scene, in order.
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    int32_t rootCount() const { return static_cast<int32_t>(roots_.size()); }
    GameObject* GetRoot(int32_t i) const;
    std::vector<GameObject*> GetRootGameObjects() const;
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class Engine;
    friend class GameObject;
    // Takes an object out of its parent (or the roots); the caller owns it.
    std::unique_ptr<GameObject> Detach(GameObject* go);
    void Adopt(std::unique_ptr<GameObject> go, GameObject* parent, int32_t index = -1);
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
