#pragma once
// A price: an icon of its currency ("money" or "diamond") and the amount,
// red while the player cannot pay it. Children: "icon" (sprite), "lb_count" (label).
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <cstdint>

class priceInfo : public engine::Component {
public:
    void Awake() override;
    // type 0 cash, 1 diamonds.
    void SetText(int64_t count, int32_t type, bool bRedIfNotEnough);
    // Colours the amount red when it is short and asked to; whether the player can pay.
    bool CheckEnough();
    // Hides the icon and the amount.
    void DisableText();

    int64_t count = 0;
    int32_t type = 0;
    bool bRedIfNotEnough = false;

private:
    engine::Color labelColor = engine::Color::White();
};
