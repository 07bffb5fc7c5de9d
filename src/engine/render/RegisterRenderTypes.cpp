/*
 * Ties each render component class to the text key the shared component registry knows it by. The
 * keys are separate from the class names, so renaming a class can leave its key, and the templates
 * using it, alone.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    TypeRegistry::Components().Register<Camera>("Camera");
    TypeRegistry::Components().Register<MeshRenderer>("MeshRenderer");
    TypeRegistry::Components().Register<ParticleSystem>("ParticleSystem");
    TypeRegistry::Components().Register<Light>("Light");
    TypeRegistry::Components().Register<MeshFilter>("MeshFilter");
    TypeRegistry::Components().Register<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
