/*
 * Keeps the object tree consistent: the parent's child list, or the scene's roots, owns each
 * object, while the parent pointers in the object and its transform only refer back. Adopt and
 * Detach change both sides together, so a Detach followed by an Adopt moves an object without
 * destroying it.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    Adopt(std::move(go), parent);
    return raw;
}

GameObject* Scene::GetRoot(int32_t i) const {
    return i >= 0 && i < rootCount() ? roots_[static_cast<std::size_t>(i)].get() : nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject* go) {
    // Chosen while parent_ still names the owner. If the object is not in that list, the result is
    // null and its links stay as they were.
    auto& list = go->parent_ ? go->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    list.erase(it);
    go->parent_ = nullptr;
    if (go->transform_) {
        go->transform_->parent_ = nullptr;
        go->transform_->InvalidateWorld();
    }
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> go, GameObject* parent, int32_t index) {
    go->parent_ = parent;
    if (go->transform_) {
        go->transform_->parent_ = parent ? parent->transform_.get() : nullptr;
        go->transform_->InvalidateWorld();
    }
    auto& list = parent ? parent->children_ : roots_;
    // In a list of three, index 1 puts the object before the second one; -1 or 3 appends it.
    if (index < 0 || index >= static_cast<int32_t>(list.size())) list.push_back(std::move(go));
    else list.insert(list.begin() + index, std::move(go));
}

}  // namespace engine
