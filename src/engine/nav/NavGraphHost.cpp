#include "engine/nav/NavGraphHost.h"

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
    active_ = this;
}

void NavGraphHost::Start() {
    if (scanOnStart) Scan();
}

void NavGraphHost::OnDestroy() {
    if (active_ == this) active_ = nullptr;
}

void NavGraphHost::Scan() { graph.Scan(walkableMask, obstacleMask); }

NavGraphHost* NavGraphHost::active() { return active_; }

}  // namespace engine
