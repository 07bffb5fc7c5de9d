/*
 * Declares a colour tween whose ends both start as white.
 */
#pragma once
// Tints the widget on its object.
#include "engine/core/Color.h"
#include "engine/ui/ValueTweener.h"

namespace engine {

class TweenColor : public ValueTweener<TweenColor, Color> {
public:
    Color from = Color::White();
    Color to = Color::White();

    Color value() const;
    void SetValue(const Color& c);

    void ReadProps(const PropertyBag& p) override;
    // The factor is handed on as it comes; nothing here limits it to 0 to 1.
    static Color Blend(const Color& a, const Color& b, float factor) { return Color::LerpUnclamped(a, b, factor); }
};

}  // namespace engine
