/*
 * Moves the clear window of a transition texture between two rectangles: rect_start is the
 * darkened end, rect_end the revealed one. StartTween and StartTweenInverse store the direction
 * and the closing choice, then share Run, whose tween passes each rectangle to the texture's
 * material and finishes in OnTweenComplete. Start picks the initial rectangle, and Update keeps
 * applying it until the material exists.
 */
#include "gui/widgets/CircleScreenClip.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/CircleScreenClipFrame.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/widgets/ClipRect.h"

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UITexture.h"

CircleScreenClip::CircleScreenClip() {
    ExposeOperation("OnTweenComplete", [this](const engine::Variant&) { OnTweenComplete(); });
}

void CircleScreenClip::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("uiTexture")) uiTexture = p.Get<engine::UITexture>("uiTexture");
    duration = p.GetFloat("duration", duration);
    if (auto e = engine::Easing::FromName(p.GetString("easeType", "Linear"))) easeType = *e;
    rect_start = p.GetRect("rect_start", rect_start);
    rect_end = p.GetRect("rect_end", rect_end);
}

void CircleScreenClip::Awake() {
    engine::UITexture* t = uiTexture.Get();
    if (!t) return;
    const int32_t screen = engine::Device::Current().screenWidth;
    // The side is the larger of 1536 and the screen width plus 400: a width of 1136 still gives
    // 1536, while 1920 gives 2320.
    const int32_t side = screen <= 1136 ? 1536 : screen + 400;
    t->SetDimensions(side, side);
}

void CircleScreenClip::Start() {
    rect_initialize = CircleScreenClipFrame::bDarkScreen ? rect_start : rect_end;
    SetScreenClipRect(rect_initialize);
}

void CircleScreenClip::Update() {
    if (bStartRectApplied) return;
    // The draw material may not exist yet when Start runs, so a failed apply is tried again on the
    // next frame. Once it succeeds, the flag stops this, or later tween values would be
    // overwritten.
    if (!SetScreenClipRect(rect_initialize)) return;
    bStartRectApplied = true;
    if (!bDark) EnableMainCamDarkMask(false);
}

bool CircleScreenClip::SetScreenClipRect(const engine::Rect& rect) { return ApplyClipRect(uiTexture.Get(), rect); }

void CircleScreenClip::Run(const engine::Rect& from, const engine::Rect& to) {
    // A new request replaces the running one: only the last direction completes,
    // so a darkening asked for and then reversed leaves no dark mask behind.
    if (tween_) tween_->Kill(false);
    tween_ = TweenClipRect(
        this, from, to, duration, easeType, [this](const engine::Rect& r) { UpdateSwitchTween(r); },
        [this] { OnTweenComplete(); });
}

void CircleScreenClip::StartTween(bool bDeactiveUIWhenCompleted) {
    bDark = true;
    // Both flags are set before Run, because OnTweenComplete reads them when the tween ends.
    bDeactiveWhenFinish = bDeactiveUIWhenCompleted;
    Run(rect_end, rect_start);
}

void CircleScreenClip::StartTweenInverse(bool bDeactiveUIWhenCompleted) {
    bDark = false;
    bDeactiveWhenFinish = bDeactiveUIWhenCompleted;
    Run(rect_start, rect_end);
}

void CircleScreenClip::OnTweenComplete() {
    tween_.reset();
    if (bDeactiveWhenFinish)
        if (Game* game = App::Game(); game && game->GUIFrameMgr())
            game->GUIFrameMgr()->DeActive(GUIFrameID::CirleScreenClipAnim, false);
    EnableMainCamDarkMask(bDark);
}

void CircleScreenClip::EnableMainCamDarkMask(bool bEnable) {
    engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
    engine::GameObject* mask = cam ? cam->FindInChildren("darkMask") : nullptr;
    // The mask mesh is drawn while its object is active.
    if (mask) mask->SetActive(bEnable);
}

void CircleScreenClip::OnDestroy() {
    // Ends a running tween without its completion, so destruction neither closes the frame nor
    // switches the dark mask.
    if (tween_) tween_->Kill(false);
    tween_.reset();
}
