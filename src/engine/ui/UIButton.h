#pragma once
// A button: a click runs its named calls (from the template) and its code
// handlers, unless it is disabled. Pressed, hover and disabled states tint
// the target widget.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/ui/NamedCall.h"

#include <functional>
#include <vector>

namespace engine {

class UIWidget;

class UIButton : public Component {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    std::vector<NamedCall> onClick;
    std::vector<std::function<void()>> onClickActions;
    Handle<GameObject> tweenTarget;
    Color hover{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    Color pressed{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The button whose click is being handled.
    static constexpr ScopedCurrent<UIButton> current{};

    UIButton();
    // Enabled and its collider (if any) enabled.
    bool isEnabled() const;
    void SetIsEnabled(bool on);
    State state() const { return state_; }

    // What a click does; callable directly by code that stands in for a touch.
    void Click();

    void ReadProps(const PropertyBag& p) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetState(State s);
    UIWidget* targetWidget() const;
    State state_ = State::Normal;
    Color defaultColor_ = Color::White();
    bool colourKnown_ = false;
};

}  // namespace engine
