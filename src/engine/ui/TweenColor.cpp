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
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->color = c;
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, const Color& color) {
    if (!go) return nullptr;
    auto* t = go->GetComponent<TweenColor>();
    if (!t) t = go->AddComponent<TweenColor>();
    t->from = t->value();
    t->to = color;
    t->duration = duration;
    t->style = Style::Once;
    t->ResetToBeginning();
    t->Play(true);
    return t;
}

void TweenColor::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetColor("from", from);
    to = p.GetColor("to", to);
}

}  // namespace engine
