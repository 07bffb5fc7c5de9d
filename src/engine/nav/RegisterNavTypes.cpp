/*
 * Adds seven component types to the shared component registry, each under a string equal to its
 * class name. The strings are written out by hand, so renaming a class does not change the name it
 * is registered under.
 */
#include "engine/nav/RegisterNavTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGraphHost.h"
#include "engine/nav/ObjectPool.h"
#include "engine/nav/PathCreator.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterNavTypes() {
    auto& r = TypeRegistry::Components();
    r.Register<NavGraphHost>("NavGraphHost");
    r.Register<NavAgent>("NavAgent");
    r.Register<ObjectPool>("ObjectPool");
    r.Register<PathCreator>("PathCreator");
    r.Register<PathFollower>("PathFollower");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<Rigidbody>("Rigidbody");
}

}  // namespace engine
