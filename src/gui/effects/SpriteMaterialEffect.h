#pragma once
// What a material effect on a UI sprite or texture keeps: the widget, its sprite,
// the batch that draws it and its panel, the sprite's rectangles in its atlas, and
// the effect's clock. `ImageAutoShine` and `spriteScroll` are such effects.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"

namespace engine {
class UIPanel;
class UISprite;
class UIWidget;
struct UIDrawCall;
}  // namespace engine

class SpriteMaterialEffect : public engine::Component {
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
    engine::Rect mOuterUV;
    engine::Rect mInnerUV;
    engine::UISprite* sprite = nullptr;

    void ClearShineTimes() { shine_times = 0; }

    // A sprite's outer and inner (inside its borders) rectangles in its atlas's
    // texture coordinates; false when its atlas does not know it.
    static bool SpriteUVs(const engine::UISprite& s, engine::Rect& outer, engine::Rect& inner);
    // The batch that draws a widget, through its panel (found once into `panel`).
    static engine::UIDrawCall* DrawCallOf(engine::UIWidget* w, engine::UIPanel*& panel);

protected:
    // The batch that draws the sprite, else the widget; kept in `myDC`.
    engine::UIDrawCall* DrawCall();
};
