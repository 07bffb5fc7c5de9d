#pragma once
// Stays a while, fades with its alpha tween and removes its object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/TweenAlpha.h"

class HideAfterTime : public engine::Component {
public:
    float duration = 2.0f;
    engine::Handle<engine::TweenAlpha> ta;

    void ReadProps(const engine::PropertyBag& p) override;
    void OnEnable() override;
    void DestorySelf();

private:
    engine::Routine WaitAndFade();
};
