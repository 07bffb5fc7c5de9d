#pragma once
// A label counting up to a number in 4 seconds, whatever the number.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace engine {
class UILabel;
}

class NumberAnim : public engine::Component {
public:
    using OnComlete = std::function<void()>;
    engine::Handle<engine::UILabel> lb_number;
    std::vector<OnComlete> onAnimComplete;
    bool bPlayAnim = false;
    int32_t destNumber = 0;
    float currentNumber = 0.0f;
    float speed = 1.0f;

    void SetNumber(int32_t n);
    void OnAnimDone();
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
