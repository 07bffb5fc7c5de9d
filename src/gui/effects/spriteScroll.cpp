/*
 * Drives a repeating scroll from one clock. Start picks the rectangle, from the atlas for a sprite
 * or the full 0 to 1 range for a texture, and Update then writes the position and rectangle to the
 * current draw batch. Without a widget, ready_ stays false and Update does nothing.
 */
#include "gui/effects/spriteScroll.h"

#include "app/Logger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#include <fmt/format.h>

void spriteScroll::ReadProps(const engine::PropertyBag& p) {
    f_duration = p.GetFloat("f_duration", f_duration);
    directionX = p.GetFloat("directionX", directionX);
    directionY = p.GetFloat("directionY", directionY);
}

void spriteScroll::Start() {
    shine_times = 0;
    tex = gameObject()->GetComponent<engine::UIWidget>();
    if (!tex) return;
    sprite = gameObject()->GetComponent<engine::UISprite>();
    if (sprite) {
        SpriteUVs(*sprite, mOuterUV, mInnerUV);
    } else if ((utexture = gameObject()->GetComponent<engine::UITexture>())) {
        mOuterUV = mInnerUV = engine::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    }
    ready_ = true;
}

void spriteScroll::Update() {
    if (!ready_) return;
    // With f_duration 0.5, a clock of 0.25 gives a factor of 0.5; past the end the clock returns
    // to 0 and the excess is dropped.
    time += engine::Time::deltaTime;
    // The frame that wraps round sets no factor.
    if (time > f_duration) time = 0.0f;
    else SetFactor(time / f_duration);
    // A widget that is neither a sprite nor a texture gets a position but no rectangle.
    if (sprite || utexture)
        SetOffset(mOuterUV.x, mOuterUV.y, mOuterUV.x + mOuterUV.width, mOuterUV.y + mOuterUV.height);
}

// Logs on every call, even when no batch is found; 0.54 is logged as 0.5.
void spriteScroll::SetFactor(float f) {
    if (engine::UIDrawCall* dc = DrawCall()) dc->dynamicMaterial.SetFloat("_percent", f);
    Logger::Log(fmt::format("{:.1f}", f));
}

void spriteScroll::SetOffset(float x, float y, float x1, float y1) {
    engine::UIDrawCall* dc = DrawCall();
    if (!dc) return;
    engine::UIMaterial& m = dc->dynamicMaterial;
    m.SetFloat("_minU", x);
    m.SetFloat("_minV", y);
    m.SetFloat("_maxU", x1);
    m.SetFloat("_maxV", y1);
    m.SetFloat("_signU", directionX);
    m.SetFloat("_signV", directionY);
}
