#pragma once
// Reuses scene objects made from one template: Spawn hands out an inactive
// copy kept from before (or makes a new one), Despawn deactivates a copy and
// keeps it under the pool for the next Spawn. A pool may also hand out copies
// of other templates (a crowd of several looks); an idle copy is reused only
// for the template it was made from.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Prefab;

class ObjectPool : public Component {
public:
    std::shared_ptr<const Prefab> prefab;

    void ReadProps(const PropertyBag& p) override;

    // An active copy under `parent` (the scene root when null), or null without a template.
    GameObject* Spawn(GameObject* parent = nullptr);
    // The same for a copy of `tmpl` (null: none).
    GameObject* Spawn(const std::shared_ptr<const Prefab>& tmpl, GameObject* parent);
    // False when the object is not one of this pool's copies, or is already back.
    bool Despawn(GameObject* go);
    bool IsSpawned(const GameObject* go) const;

    int32_t CountSpawned() const;
    int32_t CountIdle() const;
    int32_t CountCreated() const { return created_; }

private:
    void Prune();
    struct Idle {
        const Prefab* tmpl = nullptr;
        Handle<GameObject> go;
    };
    std::vector<Idle> idle_;
    // Which template each handed-out copy came from.
    std::vector<const Prefab*> spawnedTmpl_;
    std::vector<Handle<GameObject>> spawned_;
    // The handed-out list's size at its last pruning: it is pruned again once it has doubled,
    // not at every call (a crowd's pool hands out thousands).
    size_t prunedSize_ = 0;
    int32_t created_ = 0;
};

}  // namespace engine
