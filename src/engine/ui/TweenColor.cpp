/*
 * Gives a tween the colour of the UIWidget on its object; without one, reads give white and writes
 * are dropped.
 */
#include "engine/ui/TweenColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Color TweenColor::value() const {
    auto* w = gameObject()->GetComponent<UIWidget>();
    return w ? w->color : Color::White();
}

void TweenColor::SetValue(const Color& c) {
    // The whole colour is replaced, alpha included.
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->color = c;
}

void TweenColor::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetColor("from", from);
    to = p.GetColor("to", to);
}

}  // namespace engine
