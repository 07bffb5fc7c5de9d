#include "engine/ui/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

Vector3 TweenPosition::value() const { return worldSpace ? transform()->position() : transform()->localPosition(); }

void TweenPosition::SetValue(const Vector3& v) { if (worldSpace) transform()->SetPosition(v); else transform()->SetLocalPosition(v); }

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, const Vector3& target) {
    if (!go) return nullptr;
    auto* t = go->GetComponent<TweenPosition>();
    if (!t) t = go->AddComponent<TweenPosition>();
    t->from = t->value();
    t->to = target;
    t->duration = duration;
    t->style = Style::Once;
    t->ResetToBeginning();
    t->Play(true);
    return t;
}

void TweenPosition::ReadProps(const PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetVector3("from", from);
    to = p.GetVector3("to", to);
    worldSpace = p.GetBool("worldSpace", worldSpace);
}

}  // namespace engine
