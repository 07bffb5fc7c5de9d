/*
 * Declares a component whose public fields hold both its settings and its playing state. Setting
 * bActive lets Update count towards the delay, bPlaying marks that the tween was launched, and
 * ResetToBeginning clears both.
 */
#pragma once
// Reveals a texture by tweening its clip rectangle, `delay` seconds after it is activated.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace engine {
class Tween;
class UITexture;
}  // namespace engine

class UIMaskAnim : public engine::Component {
public:
    engine::Handle<engine::UITexture> uiTexture;
    float duration = 1.0f;
    float delay = 0.0f;
    engine::Ease easeType = engine::Ease::Linear;
    engine::Rect rect_start;
    engine::Rect rect_end;
    bool bActiveWhenStarted = false;
    bool bDeactiveWhenFinish = false;
    float timeSinceStart = 0.0f;
    bool bPlaying = false;
    bool bActive = false;
    engine::Rect current_rect;

    UIMaskAnim();
    void ResetToBeginning();
    // Leaves timeSinceStart and bPlaying untouched, so replaying after a run needs
    // ResetToBeginning first.
    void Activate() { bActive = true; }
    // Runs from rect_start to rect_end, the direction Update uses.
    void StartTweenInverse(bool b);
    // Runs from rect_end back to rect_start at once, without waiting for delay.
    void StartTween(bool b);
    bool SetScreenClipRect(const engine::Rect& rect);
    void UpdateSwitchTween(const engine::Rect& rect) { SetScreenClipRect(rect); }
    void OnTweenComplete() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ReadProps(const engine::PropertyBag& p) override;

private:
    void Run(const engine::Rect& from, const engine::Rect& to, bool b);
    std::shared_ptr<engine::Tween> tween_;
};
