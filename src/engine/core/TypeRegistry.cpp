/*
 * Maps type names to component factories, so a component can be created from a string.
 * RegisterEngineTypes calls the UI, navigation and rendering registration functions in turn.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Runtime.h"
#include "engine/nav/RegisterNavTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUITypes.h"

namespace engine {

TypeRegistry& TypeRegistry::Components() { return runtime.Get<TypeRegistry>(Runtime::Slot::TypeRegistry); }

bool TypeRegistry::Register(const std::string& name, Factory factory) {
    // The first registration of a name wins; a duplicate returns false and leaves the existing
    // factory in place.
    if (name.empty() || !factory || factories_.count(name)) return false;
    factories_.emplace(name, std::move(factory));
    return true;
}

std::unique_ptr<Component> TypeRegistry::Create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    auto c = it->second();
    // Stamps the lookup name on the object, so factories need not set it. A factory may return
    // null, which is passed on.
    if (c) c->typeName_ = name;
    return c;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [n, f] : factories_) out.push_back(n);
    return out;
}

// The widget, tween and scene components register here as they come.
void RegisterEngineTypes() {
    RegisterUITypes();
    RegisterNavTypes();
    RegisterRenderTypes();
}

}  // namespace engine
