#pragma once
// A check box, or a radio button when it has a group: a click checks it (and
// unchecks the others of its group) or, without a group, flips it. The active
// sprite shows while it is checked.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"
#include "engine/ui/NamedCall.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class UIToggle : public Component {
public:
    int32_t group = 0;
    bool startsActive = false;
    bool optionCanBeNone = false;
    Handle<GameObject> activeSprite;
    std::vector<NamedCall> onChange;
    std::vector<std::function<void(bool)>> onChangeActions;

    static constexpr ScopedCurrent<UIToggle> current{};

    UIToggle();
    bool value() const { return value_; }
    void Set(bool state, bool notify = true);
    // The checked toggle of a group, or null.
    static UIToggle* GetActiveToggle(int32_t group);

    void ReadProps(const PropertyBag& p) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool value_ = false;
};

}  // namespace engine
