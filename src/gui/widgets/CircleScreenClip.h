#pragma once
// The transition overlay: a full-screen texture whose clear window closes
// (darken) or opens (reveal) over `duration`; at the end the frame may close
// and the main camera's dark mask keeps the scene dark after a darkening.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace engine {
class Tween;
class UITexture;
}  // namespace engine

class CircleScreenClip : public engine::Component {
public:
    engine::Handle<engine::UITexture> uiTexture;
    float duration = 1.0f;
    engine::Ease easeType = engine::Ease::Linear;
    engine::Rect rect_start;
    engine::Rect rect_end;
    bool bDeactiveWhenFinish = false;
    bool bStartRectApplied = false;
    bool bDark = false;
    engine::Rect rect_initialize;

    CircleScreenClip();
    void StartTween(bool bDeactiveUIWhenCompleted);
    void StartTweenInverse(bool bDeactiveUIWhenCompleted);
    bool SetScreenClipRect(const engine::Rect& rect);
    void UpdateSwitchTween(const engine::Rect& rect) { SetScreenClipRect(rect); }
    void OnTweenComplete();
    static void EnableMainCamDarkMask(bool bEnable);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ReadProps(const engine::PropertyBag& p) override;

private:
    void Run(const engine::Rect& from, const engine::Rect& to);
    std::shared_ptr<engine::Tween> tween_;
};
