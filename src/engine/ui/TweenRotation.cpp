#include "engine/ui/TweenRotation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

Vector3 TweenRotation::value() const { return transform()->localEulerAngles(); }

void TweenRotation::SetValue(const Vector3& v) { transform()->SetLocalEulerAngles(v); }

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, const Vector3& target) {
    if (!go) return nullptr;
    auto* t = go->GetComponent<TweenRotation>();
    if (!t) t = go->AddComponent<TweenRotation>();
    t->from = t->value();
    t->to = target;
    t->duration = duration;
    t->style = Style::Once;
    t->ResetToBeginning();
    t->Play(true);
    return t;
}

void TweenRotation::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
}

}  // namespace engine
