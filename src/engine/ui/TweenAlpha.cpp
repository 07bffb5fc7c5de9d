/*
 * Lets a tween read and write one opacity: the object's UIWidget comes first, and its UIPanel is
 * used only when there is no widget.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

float TweenAlpha::value() const {
    if (auto* w = gameObject()->GetComponent<UIWidget>()) return w->alpha();
    if (auto* p = gameObject()->GetComponent<UIPanel>()) return p->alpha;
    // With neither component the tween reads as opaque, and SetValue does nothing.
    return 1.0f;
}

void TweenAlpha::SetValue(float a) {
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->SetAlpha(a);
    else if (auto* p = gameObject()->GetComponent<UIPanel>()) p->alpha = a;
}

void TweenAlpha::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetFloat("from", from);
    to = p.GetFloat("to", to);
}

}  // namespace engine
