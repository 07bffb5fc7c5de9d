/*
 * Animates a texture's clip rectangle from rect_start to rect_end once a delay has passed.
 * ReadProps and Awake supply the settings and the texture, Start optionally arms the component,
 * and Update counts time until it launches the tween. Each tween step comes back through
 * UpdateSwitchTween to SetScreenClipRect. tween_ holds the current tween, which is killed before
 * another replaces it.
 */
#include "gui/widgets/UIMaskAnim.h"

#include "gui/widgets/ClipRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UITexture.h"

UIMaskAnim::UIMaskAnim() {
    ExposeOperation("OnTweenComplete", [this](const engine::Variant&) { OnTweenComplete(); });
}

void UIMaskAnim::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("uiTexture")) uiTexture = p.Get<engine::UITexture>("uiTexture");
    duration = p.GetFloat("duration", duration);
    delay = p.GetFloat("delay", delay);
    // A missing key sets the easing to Linear, whereas the other settings keep their value; an
    // unknown name leaves easeType alone.
    if (auto e = engine::Easing::FromName(p.GetString("easeType", "Linear"))) easeType = *e;
    rect_start = p.GetRect("rect_start", rect_start);
    rect_end = p.GetRect("rect_end", rect_end);
    bActiveWhenStarted = p.GetBool("bActiveWhenStarted", bActiveWhenStarted);
}

void UIMaskAnim::Awake() {
    if (!uiTexture) uiTexture = gameObject()->GetComponent<engine::UITexture>();
}

void UIMaskAnim::Start() {
    if (!bActiveWhenStarted) return;
    ResetToBeginning();
    // Must follow ResetToBeginning, which clears bActive.
    bActive = true;
}

void UIMaskAnim::ResetToBeginning() {
    if (tween_) tween_->Kill(false);
    tween_.reset();
    SetScreenClipRect(rect_start);
    timeSinceStart = 0.0f;
    bPlaying = false;
    bActive = false;
}

void UIMaskAnim::Update() {
    if (!bActive) return;
    timeSinceStart += engine::Time::deltaTime;
    if (timeSinceStart >= delay && !bPlaying) {
        StartTweenInverse(false);
        bPlaying = true;
    }
}

void UIMaskAnim::Run(const engine::Rect& from, const engine::Rect& to, bool b) {
    bDeactiveWhenFinish = b;
    if (tween_) tween_->Kill(false);
    tween_ = TweenClipRect(
        this, from, to, duration, easeType, [this](const engine::Rect& r) { UpdateSwitchTween(r); },
        [this] { OnTweenComplete(); });
}

void UIMaskAnim::StartTweenInverse(bool b) { Run(rect_start, rect_end, b); }
void UIMaskAnim::StartTween(bool b) { Run(rect_end, rect_start, b); }

// current_rect changes only when ApplyClipRect succeeds, so after a failure it still holds the
// last rectangle applied.
bool UIMaskAnim::SetScreenClipRect(const engine::Rect& rect) {
    if (!ApplyClipRect(uiTexture.Get(), rect)) return false;
    current_rect = rect;
    return true;
}

void UIMaskAnim::OnDestroy() {
    // The tween's callbacks capture this, so it has to stop before the component goes away.
    if (tween_) tween_->Kill(false);
}
