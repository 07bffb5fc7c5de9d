/*
 * Casts rays by asking every listed collider that is enabled, active and on a masked layer.
 * Raycast keeps the nearest hit, RaycastAll gathers one per collider and sorts them by distance.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

namespace {
bool Seen(Collider* c, int32_t mask) {
    GameObject* go = c->gameObject();
    return go && c->enabled() && go->activeInHierarchy() && Physics::InMask(go->layer(), mask);
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    bool found = false;
    RaycastHit best;
    best.distance = maxDistance;
    // A copy: a hit may not change the list, but a shape's code is not ours to trust.
    const std::vector<Collider*> all = Collider::All();
    for (Collider* c : all) {
        if (!Seen(c, layerMask)) continue;
        RaycastHit h;
        // The reach shrinks with each hit: after one at 12, later shapes are asked only up to 12.
        // On equal distance the collider enabled earlier wins.
        if (!c->Raycast(ray, best.distance, h)) continue;
        if (!found || h.distance < best.distance) {
            best = h;
            found = true;
        }
    }
    // On a miss the caller's hit is left untouched.
    if (found) hit = best;
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    std::vector<RaycastHit> hits;
    const std::vector<Collider*> all = Collider::All();
    for (Collider* c : all) {
        if (!Seen(c, layerMask)) continue;
        RaycastHit h;
        if (c->Raycast(ray, maxDistance, h)) hits.push_back(h);
    }
    // The stable sort leaves equally distant hits in the order their colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
