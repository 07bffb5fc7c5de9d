#pragma once
// The countdown offer: counts down from 5 seconds on the engine's time and
// cancels itself at 0. Its count label is "bg/count".
#include "gui/GameDialogWrapper.h"

namespace engine {
class UILabel;
}  // namespace engine

class countDownDlgWrapper : public GameDialogWrapper {
public:
    void Initialized(const std::string& caption, Callback onConfirm, Callback onCancel);
    void Update() override;

    float timeLeft = 5.0f;
    // The seconds left, rounded down ("bg/count").
    engine::UILabel* lb_CountDown = nullptr;
};
