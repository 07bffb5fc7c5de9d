#pragma once
// A label with a background used as a list entry ("label" and "bg" children);
// a click sends `clickMsgName` with the entry's `param` when both are set.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class LabelItem : public engine::Component {
public:
    LabelItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    void Init(const std::string& text);
    void Init(const std::string& text, const engine::Color& colour);
    void Init(const std::string& text, int value);
    void OnClick();

    std::string clickMsgName;
    engine::UILabel* label = nullptr;
    engine::UISprite* bg = nullptr;
    int param = 0;
};
