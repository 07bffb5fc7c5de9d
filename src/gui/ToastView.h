#pragma once
// One toast: a line that slides (TP) and fades (TA) by itself; the fade's end
// hides it. The label is the child "msg"; a direct child "Camera" with a
// position tween takes over the slide.
#include "engine/core/Component.h"

#include <string>

namespace engine {
class UILabel;
class TweenPosition;
class TweenAlpha;
class UISprite;
}  // namespace engine

class ToastView : public engine::Component {
public:
    ToastView();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowMessage(const std::string& message);
    void SetSelfActive();
    void OnToastFadeOut();

    engine::UILabel* MessageLabel = nullptr;
    engine::TweenPosition* TP = nullptr;
    engine::TweenAlpha* TA = nullptr;
    engine::UISprite* bg = nullptr;
};
