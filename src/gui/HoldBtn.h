#pragma once
// A press-and-hold button with a fill bar: a tap sends the hold, release and
// click messages in this order; the receivers decide what a hold means.
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class UISprite;
}

class HoldBtn : public engine::Component {
public:
    HoldBtn();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;
    void OnPress(bool pressed);
    void OnClick();

    static constexpr float kFullHold = 1.5f;

    int32_t a = 0;
    std::string clickMsg;
    std::string holdMsg;
    std::string releaseMsg;
    engine::UISprite* sp_holdBar = nullptr;
    bool bHold = false;
    float holdTime = 0.0f;
};
