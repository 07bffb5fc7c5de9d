// The template settings of the two mesh-material tweens.
#include "scene/effects/SpriteTweenAlpha.h"
#include "scene/effects/SpriteTweenColor.h"

#include "engine/ui/PropertyBag.h"

// The base reads the common tween settings first; each end keeps its present value when the
// template omits it.
void SpriteTweenAlpha::ReadProps(const engine::PropertyBag& p) {
    engine::UITweener::ReadProps(p);
    from = p.GetFloat("from", from);
    to = p.GetFloat("to", to);
}

// Same order as the alpha tween, with whole colours as ends.
void SpriteTweenColor::ReadProps(const engine::PropertyBag& p) {
    engine::UITweener::ReadProps(p);
    from = p.GetColor("from", from);
    to = p.GetColor("to", to);
}
