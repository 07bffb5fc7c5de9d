#pragma once
// Tints the widget on its object.
#include "engine/core/Color.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenColor : public UITweener {
public:
    Color from = Color::White();
    Color to = Color::White();

    Color value() const;
    void SetValue(const Color& c);
    static TweenColor* Begin(GameObject* go, float duration, const Color& color);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void ReadProps(const PropertyBag& p) override;

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(Color::LerpUnclamped(from, to, factor)); }
};

}  // namespace engine
