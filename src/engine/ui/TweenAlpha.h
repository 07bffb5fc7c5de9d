#pragma once
// Fades the widget (or else the panel) on its object.
#include "engine/ui/ValueTweener.h"

namespace engine {

class TweenAlpha : public ValueTweener<TweenAlpha, float> {
public:
    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void SetValue(float a);

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
