#pragma once
// The guide's spotlight: a dark full-screen texture whose clear window moves
// onto the control to touch next. A move asked for starts at the next frame
// step (the last request of a frame wins) from the last completed window.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace engine {
class Tween;
class UITexture;
}  // namespace engine

class SwitchScreenClip : public engine::Component {
public:
    engine::Vector3 destPos{0.0f};
    engine::Vector2 destSize{0.0f};
    engine::Handle<engine::UITexture> uiTexture;
    float duration = 1.0f;
    float padding = 10.0f;
    engine::Ease easeType = engine::Ease::Linear;
    engine::Rect rect_start;
    engine::Rect rect_end;
    bool bStartRectApplied = false;
    bool bDoTweenNextFrame = false;

    SwitchScreenClip();
    void StartTween(const engine::Vector3& pos, const engine::Vector2& size);
    void DarkenWholeScreen();
    bool SetScreenClipRect(const engine::Rect& rect);
    void UpdateSwitchTween(const engine::Rect& rect) { SetScreenClipRect(rect); }
    void OnTweenComplete() { rect_start = rect_end; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ReadProps(const engine::PropertyBag& p) override;

private:
    std::shared_ptr<engine::Tween> tween_;
};
