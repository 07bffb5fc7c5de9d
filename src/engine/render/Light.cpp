/*
 * Reads intensity and range from properties, passing the current values as fallbacks.
 */
#include "engine/render/Light.h"

#include "engine/ui/PropertyBag.h"

namespace engine {

void Light::ReadProps(const PropertyBag& p) {
    intensity = p.GetFloat("intensity", intensity);
    range = p.GetFloat("range", range);
}

}  // namespace engine
