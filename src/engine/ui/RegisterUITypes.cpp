#include "engine/ui/RegisterUITypes.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterUITypes() {
    [[maybe_unused]] TypeRegistry& r = TypeRegistry::Components();
}

}  // namespace engine
