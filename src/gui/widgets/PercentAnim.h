#pragma once
// A progress bar filling up to a fraction at `speed` of the bar per second.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UIProgressBar;
}

class PercentAnim : public engine::Component {
public:
    engine::Handle<engine::UIProgressBar> proficencyPercent;
    float speed = 1.0f;
    bool bPlayPercentAnim = false;
    float destPercent = 0.0f;

    void Play(float percent, bool bFromZero);
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
