#pragma once
// A dialog part that pops in when its object becomes active and shrinks away on Hide.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class EffectScale : public engine::Component {
public:
    engine::Vector3 scaleFromWhenShow{0.0f}, scaleToWhenShow{1.0f};
    float scaleFromWhenHide = 1.0f, scaleToWhenHide = 0.0f;
    engine::Vector3 posFromWhenShow{0.0f}, posToWhenShow{0.0f};

    EffectScale();
    void Show();
    void Hide(bool bAtOnce);
    void OnShow() {}
    void OnEnable() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
