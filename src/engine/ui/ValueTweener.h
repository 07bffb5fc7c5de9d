#pragma once
// The part the value tweens share: the derived tween holds `from` and `to` and
// reads and writes its value; this blends between them and starts a tween. A
// value without arithmetic gets its own static Blend in the derived tween.
#include "engine/core/GameObject.h"
#include "engine/ui/UITweener.h"

namespace engine {

template <class Derived, class T>
class ValueTweener : public UITweener {
public:
    // Starts a tween from the current value on `go` to `target` (adding the tween when it has none).
    static Derived* Begin(GameObject* go, float duration, const T& target) {
        if (!go) return nullptr;
        auto* t = go->GetComponent<Derived>();
        if (!t) t = go->AddComponent<Derived>();
        t->from = t->value();
        t->to = target;
        t->duration = duration;
        t->style = Style::Once;
        t->ResetToBeginning();
        t->Play(true);
        return t;
    }

    void SetStartToCurrentValue() override { self().from = self().value(); }
    void SetEndToCurrentValue() override { self().to = self().value(); }

    // Unclamped, so curves may overshoot.
    static T Blend(const T& from, const T& to, float factor) { return from + (to - from) * factor; }

protected:
    void OnUpdate(float factor, bool) override {
        Derived& d = self();
        d.SetValue(Derived::Blend(d.from, d.to, factor));
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace engine
