#pragma once
// One notice on the marquee: its label is the child "lb_text"; its position
// is its object's local x (its left end), its length the label's width.
#include "engine/core/Component.h"

#include <string>

namespace engine {
class UILabel;
}

class ScrollScreenMsg : public engine::Component {
public:
    void Awake() override;
    void Init(const std::string& msg, int type);
    float Length() const;
    bool IsTotalVisible() const;
    const std::string& Text() const;

    engine::UILabel* lb_text = nullptr;
    // The colour class it was posted with.
    int type = 0;
};
