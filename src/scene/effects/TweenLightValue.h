#pragma once
// What the two light tweens share: the light they drive (on their object or else the
// first among its children), a factor held within 0 and 1, and a start that lands at
// once when given no time.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Light.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/ValueTweener.h"

#include <algorithm>

template <class Derived>
class TweenLightValue : public engine::ValueTweener<Derived, float> {
public:
    float from = 1.0f;
    float to = 1.0f;
    engine::Handle<engine::Light> mLight;

    static float Blend(float from, float to, float factor) { return from + std::clamp(factor, 0.0f, 1.0f) * (to - from); }

    void ReadProps(const engine::PropertyBag& p) override {
        engine::UITweener::ReadProps(p);
        from = p.GetFloat("from", from);
        to = p.GetFloat("to", to);
    }

    static Derived* Begin(engine::GameObject* go, float duration, float target) {
        Derived* t = engine::ValueTweener<Derived, float>::Begin(go, duration, target);
        if (t && duration <= 0.0f) {
            t->Sample(1.0f, true);
            t->SetEnabled(false);
        }
        return t;
    }

protected:
    engine::Light* light() {
        if (!mLight) {
            engine::GameObject* go = this->gameObject();
            mLight = go->template GetComponent<engine::Light>();
            if (!mLight) mLight = go->template GetComponentInChildren<engine::Light>();
        }
        return mLight.Get();
    }
};
