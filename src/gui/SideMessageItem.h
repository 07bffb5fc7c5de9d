#pragma once
// One side notice: slides in from off screen at the bottom row, rises a row for
// each newer notice and slides out after 30 seconds of visibility. Children:
// "msg" (the label) and "icon" (a sprite); the slide is the root's position tween.
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"

#include <cstdint>
#include <string>

namespace engine {
class TweenPosition;
class UILabel;
class UISprite;
}  // namespace engine

class SideMessageItem : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;

    void Show(const std::string& text, int type);
    void Hide();
    void Raise();
    // Its row above the bottom one.
    int Row() const { return row; }

    engine::UILabel* label = nullptr;
    engine::UISprite* sp_icon = nullptr;
    std::string msg;
    float timeVisible = 0.0f;
    bool bVisible = false;
    engine::TweenPosition* ts = nullptr;
    int32_t startY = -100;
    int32_t startX = -1000;
    int32_t visibleX = -240;
    int32_t intervalY = 50;
    float visibleDuration = 30.0f;
    // The notices now visible, all items together, for the whole run (held by the running engine).
    struct Shared {
        int32_t visibleMsgCount = 0;
    };
    static constexpr engine::OwnedField<&Shared::visibleMsgCount> visibleMsgCount{};

private:
    void Slide(float fromX, float toX, float y);
    int row = 0;
};
