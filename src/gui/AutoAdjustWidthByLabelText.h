#pragma once
// Sizes a background sprite to a label's width (plus a margin of 15 on each side).
// The label and the sprite are the children named by "label" and "bg".
#include "engine/core/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class AutoAdjustWidthByLabelText : public engine::Component {
public:
    AutoAdjustWidthByLabelText();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void AutoAdjust();

    engine::UILabel* label = nullptr;
    engine::UISprite* bg = nullptr;

private:
    std::string labelPath = "label", bgPath = "bg";
};
