#pragma once
// What the two light tweens share: the light they drive, on their object or else the
// first among its children.
#include "scene/effects/ClampedTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Light.h"
#include "engine/ui/PropertyBag.h"

template <class Derived>
class TweenLightValue : public ClampedTweener<Derived, float> {
public:
    float from = 1.0f;
    float to = 1.0f;
    engine::Handle<engine::Light> mLight;

    void ReadProps(const engine::PropertyBag& p) override {
        engine::UITweener::ReadProps(p);
        from = p.GetFloat("from", from);
        to = p.GetFloat("to", to);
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
