/*
 * Looks up the engine's registry on first use and keeps the pointer, so later calls skip the
 * lookup.
 */
#include "engine/core/SceneRegistry.h"

#include "engine/core/Engine.h"

namespace engine {

SceneRegistry& Engine::registries() {
    if (!registries_) registries_ = &Owned<SceneRegistry>();
    return *registries_;
}

SceneRegistry* SceneRegistry::Current() {
    Engine* e = Engine::Current();
    return e ? &e->registries() : nullptr;
}

}  // namespace engine
