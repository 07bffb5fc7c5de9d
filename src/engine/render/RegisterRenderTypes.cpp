#include "engine/render/RegisterRenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterRenderTypes() { TypeRegistry::Components().Register<Camera>("Camera"); }

}  // namespace engine
