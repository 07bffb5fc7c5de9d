#include "gui/countDownDlgWrapper.h"

#include "engine/core/Time.h"

#include <cmath>

void countDownDlgWrapper::Initialized(const std::string& caption, Callback onConfirm, Callback onCancel) {
    Fill(caption, "", "", "", "", "", std::move(onConfirm), std::move(onCancel), nullptr);
    ShowButton("bg/btnCancel", true);
    timeLeft = 5.0f;
    SetText("bg/count", "5");
}

void countDownDlgWrapper::Update() {
    if (bClosing) return;
    timeLeft -= engine::Time::deltaTime;
    if (timeLeft <= 0.0f) {
        OnCancel();
        return;
    }
    // Rounded down: the last second reads 0.
    SetText("bg/count", std::to_string(static_cast<int>(std::floor(timeLeft))));
}
