#pragma once
// A scroll across a UI sprite or texture: a saw-tooth "_percent" from 0 to 1
// every f_duration seconds, and the picture's rectangle ("_minU", "_minV",
// "_maxU", "_maxV") with the scroll's signs ("_signU", "_signV"), all on the
// material of the batch that draws it.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"

namespace engine {
class UIPanel;
class UISprite;
class UITexture;
class UIWidget;
struct UIDrawCall;
}  // namespace engine

class spriteScroll : public engine::Component {
public:
    bool bBlinking = false;
    float time = 0.0f;
    float autoTime = 0.0f;
    int32_t shine_times = 0;
    engine::Material mat;
    engine::UIWidget* tex = nullptr;
    engine::UIDrawCall* myDC = nullptr;
    engine::UIPanel* myPanel = nullptr;
    float f_duration = 0.5f;
    float directionX = 0.0f;
    float directionY = 0.0f;
    engine::Rect mOuterUV;
    engine::Rect mInnerUV;
    engine::UISprite* sprite = nullptr;
    engine::UITexture* utexture = nullptr;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;
    void ClearShineTimes() { shine_times = 0; }
    void SetFactor(float f);
    void SetOffset(float x, float y, float x1, float y1);

private:
    engine::UIDrawCall* DrawCall();
    bool ready_ = false;
};
