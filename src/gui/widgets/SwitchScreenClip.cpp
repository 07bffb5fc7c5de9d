/*
 * Drives the clear window of a texture as a rectangle in fractions of its size. StartTween only
 * records a request; the next Update turns it into a rectangle and tweens there from `rect_start`,
 * which takes the end value once the tween completes.
 */
#include "gui/widgets/SwitchScreenClip.h"

#include "gui/widgets/ClipRect.h"

#include "engine/tween/Tween.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UITexture.h"

SwitchScreenClip::SwitchScreenClip() {
    ExposeOperation("OnTweenComplete", [this](const engine::Variant&) { OnTweenComplete(); });
}

void SwitchScreenClip::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("uiTexture")) uiTexture = p.Get<engine::UITexture>("uiTexture");
    duration = p.GetFloat("duration", duration);
    padding = p.GetFloat("padding", padding);
    if (auto e = engine::Easing::FromName(p.GetString("easeType", "Linear"))) easeType = *e;
    rect_start = p.GetRect("rect_start", rect_start);
}

bool SwitchScreenClip::SetScreenClipRect(const engine::Rect& rect) { return ApplyClipRect(uiTexture.Get(), rect); }

void SwitchScreenClip::Start() { SetScreenClipRect(rect_start); }

void SwitchScreenClip::StartTween(const engine::Vector3& pos, const engine::Vector2& size) {
    destPos = pos;
    destSize = size;
    bDoTweenNextFrame = true;
}

void SwitchScreenClip::DarkenWholeScreen() {
    // Zero height leaves no clear window. Clearing the flag makes the next Update apply it.
    rect_start = engine::Rect{0.0f, 0.0f, 1.0f, 0.0f};
    bStartRectApplied = false;
}

void SwitchScreenClip::Update() {
    // Tried again every frame until the texture accepts the rectangle.
    if (!bStartRectApplied && SetScreenClipRect(rect_start)) bStartRectApplied = true;
    if (!bDoTweenNextFrame) return;
    bDoTweenNextFrame = false;
    const engine::UITexture* t = uiTexture.Get();
    const float W = t ? static_cast<float>(t->width()) : 1.0f;
    const float H = t ? static_cast<float>(t->height()) : 1.0f;
    const float w = destSize.x + padding, h = destSize.y + padding;
    // Positions count from the texture's centre, hence the 0.5. On a 1000 by 500 texture, a
    // control at (100, 50) sized 190 by 90 with padding 10 gives x 0.5, y 0.5, width 0.2, height
    // 0.2.
    rect_end = engine::Rect{(destPos.x - w / 2.0f) / W + 0.5f, (destPos.y - h / 2.0f) / H + 0.5f, w / W, h / H};
    if (tween_) tween_->Kill(false);
    tween_ = TweenClipRect(
        this, rect_start, rect_end, duration, easeType, [this](const engine::Rect& r) { UpdateSwitchTween(r); },
        [this] { OnTweenComplete(); });
}

void SwitchScreenClip::OnDestroy() {
    // The tween's callbacks hold a bare `this`, so it must not outlive the component.
    if (tween_) tween_->Kill(false);
}
