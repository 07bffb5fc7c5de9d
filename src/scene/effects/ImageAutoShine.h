#pragma once
// A light sweep across a UI sprite: the sweep position "_percent" goes to the
// material of the batch that draws the sprite, the sprite's rectangle in the
// atlas ("_OffsetX", "_OffsetY", "_OffsetX1", "_OffsetY1") to the atlas
// material. Sweeps of f_duration seconds, f_interval apart; n_ShineTimes of
// them (0 or negative: without end).
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"

namespace engine {
class UIPanel;
class UISprite;
class UIWidget;
struct UIDrawCall;
}  // namespace engine

class ImageAutoShine : public engine::Component {
public:
    bool bBlinking = false;
    float time = 0.0f;
    float autoTime = 0.0f;
    int32_t shine_times = 0;
    engine::Material mat;
    engine::UIWidget* tex = nullptr;
    engine::UIDrawCall* myDC = nullptr;
    engine::UIPanel* myPanel = nullptr;
    int32_t n_ShineTimes = -1;
    float f_duration = 0.5f;
    float f_interval = 3.0f;
    engine::Rect mOuterUV;
    engine::Rect mInnerUV;
    engine::UISprite* sprite = nullptr;

    // A sprite's outer and inner (inside its borders) rectangles in its atlas's
    // texture coordinates; false when its atlas does not know it.
    static bool SpriteUVs(const engine::UISprite& s, engine::Rect& outer, engine::Rect& inner);
    // The batch that draws a widget, through its panel (found once into `panel`).
    static engine::UIDrawCall* DrawCallOf(engine::UIWidget* w, engine::UIPanel*& panel);

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;
    void Shine();
    void ClearShineTimes() { shine_times = 0; }
    void SetFactor(float f);
    void SetOffset(float x, float y, float x1, float y1);
    bool Stopped() const { return n_ShineTimes > 0 && shine_times >= n_ShineTimes; }

private:
    bool ready_ = false;
};
