/*
 * Keeps enabled colliders in the current scene's list. Disabling, destroying and destruction all
 * lead to Unlist, and listed_ makes repeated calls harmless and stops a collider from being added
 * twice.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// The live colliders of the current engine's scene; none without one.
std::vector<Collider*>* List() {
    SceneRegistry* r = SceneRegistry::Current();
    return r ? &r->colliders : nullptr;
}
}  // namespace

const std::vector<Collider*>& Collider::All() {
    static const std::vector<Collider*> kNone;
    const std::vector<Collider*>* all = List();
    return all ? *all : kNone;
}

Collider::~Collider() { Unlist(); }

void Collider::OnEnable() {
    if (listed_) return;
    std::vector<Collider*>* all = List();
    if (!all) return;
    all->push_back(this);
    listed_ = true;
}

void Collider::OnDisable() { Unlist(); }
void Collider::OnDestroy() { Unlist(); }

void Collider::Unlist() {
    if (!listed_) return;
    listed_ = false;
    // std::remove keeps the order of the others, so the list stays in the order of enabling.
    if (std::vector<Collider*>* all = List()) all->erase(std::remove(all->begin(), all->end(), this), all->end());
}

}  // namespace engine
