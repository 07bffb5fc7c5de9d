/*
 * Runs a confirm dialog that cancels itself when its time is up. Initialized fills the dialog and
 * starts the count, and Update then lowers it each frame.
 */
#include "gui/countDownDlgWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"

#include <cmath>

void countDownDlgWrapper::Initialized(const std::string& caption, Callback onConfirm, Callback onCancel) {
    Fill(caption, "", "", "", "", "", std::move(onConfirm), std::move(onCancel), nullptr);
    ShowButton("bg/btnCancel", true);
    timeLeft = 5.0f;
    if (engine::GameObject* go = gameObject()->Find("bg/count")) lb_CountDown = go->GetComponent<engine::UILabel>();
    if (lb_CountDown) lb_CountDown->SetText("5");
}

void countDownDlgWrapper::Update() {
    // Once closing has begun the count stops, so it cannot cancel a dialog that was already
    // answered.
    if (bClosing) return;
    timeLeft -= engine::Time::deltaTime;
    if (timeLeft <= 0.0f) {
        OnCancel();
        return;
    }
    // Rounded down: the last second reads 0.
    if (lb_CountDown) lb_CountDown->SetText(std::to_string(static_cast<int>(std::floor(timeLeft))));
}
