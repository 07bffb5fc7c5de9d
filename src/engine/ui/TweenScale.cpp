#include "engine/ui/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

Vector3 TweenScale::value() const { return transform()->localScale(); }

void TweenScale::SetValue(const Vector3& v) { transform()->SetLocalScale(v); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, const Vector3& target) {
    if (!go) return nullptr;
    auto* t = go->GetComponent<TweenScale>();
    if (!t) t = go->AddComponent<TweenScale>();
    t->from = t->value();
    t->to = target;
    t->duration = duration;
    t->style = Style::Once;
    t->ResetToBeginning();
    t->Play(true);
    return t;
}

void TweenScale::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
}

}  // namespace engine
