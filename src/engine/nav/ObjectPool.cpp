/*
 * Hands out scene objects and takes them back for reuse. Spawn looks for an idle copy of the
 * wanted template before instantiating one, and Despawn moves a copy from the handed-out list to
 * the idle one. Both prune first, because objects can be destroyed while the pool still holds
 * handles to them.
 */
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
    idle_.erase(std::remove_if(idle_.begin(), idle_.end(), [](const Idle& i) { return !i.go; }), idle_.end());
    // After a pruning that left 100 entries, the next waits until the list holds 264. The added 64
    // keeps small pools from compacting often.
    if (spawned_.size() < 2 * prunedSize_ + 64) return;
    size_t w = 0;
    for (size_t r = 0; r < spawned_.size(); ++r) {
        if (!spawned_[r]) continue;
        spawned_[w] = spawned_[r];
        // The two lists run in parallel, so they must be compacted, extended and erased at the
        // same index.
        spawnedTmpl_[w] = spawnedTmpl_[r];
        ++w;
    }
    spawned_.resize(w);
    spawnedTmpl_.resize(w);
    prunedSize_ = w;
}

GameObject* ObjectPool::Spawn(GameObject* parent) { return Spawn(prefab, parent); }

GameObject* ObjectPool::Spawn(const std::shared_ptr<const Prefab>& tmpl, GameObject* parent) {
    Prune();
    if (!tmpl) return nullptr;
    GameObject* go = nullptr;
    // Searches from the back, so the copy returned last is reused first. Prune has just removed
    // the dead idle handles, so the object fetched here exists.
    for (size_t i = idle_.size(); i-- > 0;) {
        if (idle_[i].tmpl != tmpl.get()) continue;
        go = idle_[i].go.Get();
        idle_.erase(idle_.begin() + static_cast<std::ptrdiff_t>(i));
        go->SetParent(parent, false);
        go->SetActive(true);
        break;
    }
    if (!go) {
        go = tmpl->Instantiate(parent);
        if (!go) return nullptr;
        ++created_;
    }
    spawned_.emplace_back(go);
    spawnedTmpl_.push_back(tmpl.get());
    return go;
}

bool ObjectPool::Despawn(GameObject* go) {
    Prune();
    auto it = std::find_if(spawned_.begin(), spawned_.end(), [go](const Handle<GameObject>& h) { return h.Is(go); });
    if (!go || it == spawned_.end()) return false;
    const auto at = it - spawned_.begin();
    // The template pointer serves only as a key for matching idle copies; it is not dereferenced.
    const Prefab* tmpl = spawnedTmpl_[static_cast<size_t>(at)];
    spawned_.erase(it);
    spawnedTmpl_.erase(spawnedTmpl_.begin() + at);
    go->SetActive(false);
    go->SetParent(gameObject(), false);
    idle_.push_back(Idle{tmpl, Handle<GameObject>(go)});
    return true;
}

bool ObjectPool::IsSpawned(const GameObject* go) const {
    return std::any_of(spawned_.begin(), spawned_.end(), [go](const Handle<GameObject>& h) { return h.Is(go); });
}

int32_t ObjectPool::CountSpawned() const {
    return static_cast<int32_t>(std::count_if(spawned_.begin(), spawned_.end(), [](const auto& h) { return bool(h); }));
}

int32_t ObjectPool::CountIdle() const {
    return static_cast<int32_t>(std::count_if(idle_.begin(), idle_.end(), [](const Idle& i) { return bool(i.go); }));
}

}  // namespace engine
