/*
 * Counts a label up from zero to a target. SetNumber arms the run and Update adds to the count
 * each frame until it reaches the target, then OnAnimDone runs the handlers.
 */
#include "gui/widgets/NumberAnim.h"

#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

#include <cmath>
#include <string>

void NumberAnim::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("lb_number")) lb_number = p.Get<engine::UILabel>("lb_number");
    speed = p.GetFloat("speed", speed);
}

void NumberAnim::SetNumber(int32_t n) {
    destNumber = n;
    currentNumber = 0.0f;
    bPlayAnim = true;
    // A quarter of the target per second: 200 gives 50 a second, so four seconds. This replaces
    // any speed read from the properties.
    speed = static_cast<float>(n) * 0.25f;
}

void NumberAnim::OnAnimDone() {
    bPlayAnim = false;
    // The handlers run from a copy, after the flag is cleared, so one may edit the list or call
    // SetNumber to start a new count.
    const auto handlers = onAnimComplete;
    for (auto& h : handlers)
        if (h) h();
}

void NumberAnim::Update() {
    if (!bPlayAnim) return;
    currentNumber += engine::Time::deltaTime * speed;
    engine::UILabel* l = lb_number.Get();
    if (l) l->SetText(std::to_string(static_cast<int64_t>(std::floor(currentNumber))));
    if (currentNumber >= static_cast<float>(destNumber)) {
        // The last step can overshoot, so the exact target is written over the floored count.
        if (l) l->SetText(std::to_string(destNumber));
        OnAnimDone();
    }
}
