#pragma once
// A value tween of the scene whose factor is held within 0 and 1 (an overshooting curve
// stops at the ends) and whose start without time lands on the target at once.
#include "engine/ui/ValueTweener.h"

#include <algorithm>

template <class Derived, class T>
class ClampedTweener : public engine::ValueTweener<Derived, T> {
public:
    static T Blend(const T& from, const T& to, float factor) {
        return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
    }

    static Derived* Begin(engine::GameObject* go, float duration, const T& target) {
        Derived* t = engine::ValueTweener<Derived, T>::Begin(go, duration, target);
        if (t && duration <= 0.0f) {
            t->Sample(1.0f, true);
            t->SetEnabled(false);
        }
        return t;
    }
};
