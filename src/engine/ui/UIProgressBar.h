#pragma once
// A bar showing a value 0..1: the foreground widget fills (a filled sprite)
// or stretches to that share of the bar, in the fill direction, optionally in
// steps; a thumb follows its end.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/ui/NamedCall.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class UIWidget;

class UIProgressBar : public Component {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<GameObject> foregroundWidget;
    Handle<GameObject> backgroundWidget;
    Handle<GameObject> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int32_t numberOfSteps = 0;
    std::vector<NamedCall> onChange;
    std::vector<std::function<void(float)>> onChangeActions;

    static constexpr ScopedCurrent<UIProgressBar> current{};

    float value() const { return value_; }
    void SetValue(float v);
    bool isHorizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool isInverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    // Shows the value on the widgets.
    void ForceUpdate();

    void ReadProps(const PropertyBag& p) override;
    void Start() override { ForceUpdate(); }

protected:
    // The widget whose rectangle is the whole bar.
    UIWidget* barWidget() const;
    float value_ = 1.0f;

private:
    int32_t fullSize_ = -1;  // the foreground's size at full, taken the first time
};

}  // namespace engine
