/*
 * Moves a progress bar towards a target by reading its value back each frame, so the bar itself
 * holds the progress.
 */
#include "gui/widgets/PercentAnim.h"

#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIProgressBar.h"

void PercentAnim::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("proficencyPercent")) proficencyPercent = p.Get<engine::UIProgressBar>("proficencyPercent");
    speed = p.GetFloat("speed", speed);
}

void PercentAnim::Play(float percent, bool bFromZero) {
    if (bFromZero)
        if (auto* bar = proficencyPercent.Get()) bar->SetValue(0.0f);
    destPercent = percent;
    bPlayPercentAnim = true;
}

void PercentAnim::Update() {
    if (!bPlayPercentAnim) return;
    engine::UIProgressBar* bar = proficencyPercent.Get();
    // The play flag stays set while the bar is missing, so the fill goes on once there is one.
    if (!bar) return;
    const float v = bar->value() + engine::Time::deltaTime * speed;
    // A bar already beyond the target is set to it at once: at 0.8 with a target of 0.5, the first
    // Update writes 0.5.
    if (v >= destPercent || bar->value() >= destPercent) {
        bar->SetValue(destPercent);
        bPlayPercentAnim = false;
    } else {
        bar->SetValue(v);
    }
}
