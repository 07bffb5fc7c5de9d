#include "engine/nav/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"

#include <algorithm>

namespace engine {

void ObjectPool::ReadProps(const PropertyBag& p) {
    const std::string key = p.GetAsset("prefab");
    if (!key.empty()) prefab = TemplateLibrary::Load(key);
}

void ObjectPool::Prune() {
    auto gone = [](const Handle<GameObject>& h) { return !h; };
    idle_.erase(std::remove_if(idle_.begin(), idle_.end(), gone), idle_.end());
    spawned_.erase(std::remove_if(spawned_.begin(), spawned_.end(), gone), spawned_.end());
}

GameObject* ObjectPool::Spawn(GameObject* parent) {
    Prune();
    GameObject* go = nullptr;
    if (!idle_.empty()) {
        go = idle_.back().Get();
        idle_.pop_back();
        go->SetParent(parent, false);
        go->SetActive(true);
    } else {
        if (!prefab) return nullptr;
        go = prefab->Instantiate(parent);
        if (!go) return nullptr;
        ++created_;
    }
    spawned_.emplace_back(go);
    return go;
}

bool ObjectPool::Despawn(GameObject* go) {
    Prune();
    auto it = std::find_if(spawned_.begin(), spawned_.end(), [go](const Handle<GameObject>& h) { return h.Get() == go; });
    if (!go || it == spawned_.end()) return false;
    spawned_.erase(it);
    go->SetActive(false);
    go->SetParent(gameObject(), false);
    idle_.emplace_back(go);
    return true;
}

bool ObjectPool::IsSpawned(const GameObject* go) const {
    return std::any_of(spawned_.begin(), spawned_.end(), [go](const Handle<GameObject>& h) { return h.Get() == go; });
}

int32_t ObjectPool::CountSpawned() const {
    return static_cast<int32_t>(std::count_if(spawned_.begin(), spawned_.end(), [](const auto& h) { return bool(h); }));
}

int32_t ObjectPool::CountIdle() const {
    return static_cast<int32_t>(std::count_if(idle_.begin(), idle_.end(), [](const auto& h) { return bool(h); }));
}

}  // namespace engine
