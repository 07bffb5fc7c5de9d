#pragma once
// Tweens the orthographic size of the camera on its object (the city board's zoom).
#include "engine/ui/ValueTweener.h"

class TweenOrthoSize : public engine::ValueTweener<TweenOrthoSize, float> {
public:
    float from = 10.0f;
    float to = 10.0f;

    float value() const;
    void SetValue(const float& v);

    void ReadProps(const engine::PropertyBag& p) override;
};
