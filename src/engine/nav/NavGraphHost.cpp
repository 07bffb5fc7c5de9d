/*
 * Ties a grid graph to the life of a scene component. Awake sizes the grid from the properties and
 * makes this host the scene's active one, and Start fills it from the colliders, so properties
 * must be read before Awake.
 */
#include "engine/nav/NavGraphHost.h"

#include "engine/core/SceneRegistry.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

void NavGraphHost::ReadProps(const PropertyBag& p) {
    origin = p.GetVector3("origin", origin);
    width = p.GetInt("width", width);
    depth = p.GetInt("depth", depth);
    cellSize = p.GetFloat("cellSize", cellSize);
    walkableMask = p.GetInt("walkableMask", walkableMask);
    obstacleMask = p.GetInt("obstacleMask", obstacleMask);
    scanOnStart = p.GetBool("scanOnStart", scanOnStart);
}

void NavGraphHost::Awake() {
    graph.Configure(origin, width, depth, cellSize);
    if (SceneRegistry* r = SceneRegistry::Current()) r->navHost = this;
}

void NavGraphHost::Start() {
    if (scanOnStart) Scan();
}

void NavGraphHost::OnDestroy() {
    SceneRegistry* r = SceneRegistry::Current();
    // Another host may have taken the place since; only the current holder clears it.
    if (r && r->navHost == this) r->navHost = nullptr;
}

void NavGraphHost::Scan() { graph.Scan(walkableMask, obstacleMask); }

NavGraphHost* NavGraphHost::active() {
    SceneRegistry* r = SceneRegistry::Current();
    return r ? r->navHost : nullptr;
}

}  // namespace engine
