/*
 * Loads a sprite's fields from a property bag, passing the current colour, flip and size along.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/ui/PropertyBag.h"

namespace engine {

void SpriteRenderer::ReadProps(const PropertyBag& p) {
    sprite = p.GetAsset("sprite");
    color = p.GetColor("color", color);
    flipX = p.GetBool("flipX", flipX);
    size = p.GetVector2("size", size);
}

}  // namespace engine
