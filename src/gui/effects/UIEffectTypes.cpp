/*
 * Maps component type names to classes in the engine's registry; the strings are the lookup keys,
 * so they must match the names templates use.
 */
#include "gui/effects/UIEffectTypes.h"

#include "gui/effects/ImageAutoShine.h"
#include "gui/effects/ScaleShuriken.h"
#include "gui/effects/spriteScroll.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

void RegisterUIEffectTypes() {
    auto& r = engine::TypeRegistry::Components();
    r.Register<ImageAutoShine>("ImageAutoShine");
    r.Register<spriteScroll>("spriteScroll");
    r.Register<ScaleShuriken>("ScaleShuriken");
    r.Register<engine::ParticleSystem>("ParticleSystem");
}
