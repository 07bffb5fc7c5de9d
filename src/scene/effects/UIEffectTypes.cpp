/*
 * Pairs four component types, three of this game's effects and the engine's particle system, with
 * the string names the component registry files them under.
 */
#include "scene/effects/UIEffectTypes.h"

#include "scene/effects/ImageAutoShine.h"
#include "scene/effects/ScaleShuriken.h"
#include "scene/effects/spriteScroll.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

void RegisterUIEffectTypes() {
    auto& r = engine::TypeRegistry::Components();
    r.Register<ImageAutoShine>("ImageAutoShine");
    r.Register<spriteScroll>("spriteScroll");
    r.Register<ScaleShuriken>("ScaleShuriken");
    r.Register<engine::ParticleSystem>("ParticleSystem");
}
