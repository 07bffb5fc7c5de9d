/*
 * Runs a repeating sweep on two clocks: `time` drives the sweep position, then `autoTime` measures
 * the pause. Start must find both the widget and the sprite before Update does anything. The
 * position goes to the material of the draw batch, while the rectangle goes to the atlas material
 * and is rewritten on each running frame.
 */
#include "gui/effects/ImageAutoShine.h"

#include "gui/effects/ObjectShine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIAtlasBook.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

void ImageAutoShine::ReadProps(const engine::PropertyBag& p) {
    n_ShineTimes = p.GetInt("n_ShineTimes", n_ShineTimes);
    f_duration = p.GetFloat("f_duration", f_duration);
    f_interval = p.GetFloat("f_interval", f_interval);
}

void ImageAutoShine::Start() {
    shine_times = 0;
    tex = gameObject()->GetComponent<engine::UIWidget>();
    sprite = gameObject()->GetComponent<engine::UISprite>();
    // Without a widget and a sprite there is nothing to sweep.
    if (!tex || !sprite) return;
    SpriteUVs(*sprite, mOuterUV, mInnerUV);
    ready_ = true;
}

void ImageAutoShine::Update() {
    if (!ready_ || Stopped()) return;
    time += engine::Time::deltaTime;
    if (time <= f_duration) {
        SetFactor(ObjectShine::SweepFactor(time / f_duration));
    } else {
        // 3.0 lies beyond the sweep's last position of 1.5, so the pause has a value of its own.
        // With the default times a cycle lasts about 3.5 seconds.
        SetFactor(3.0f);
        autoTime += engine::Time::deltaTime;
        if (autoTime > f_interval) Shine();
    }
    if (sprite) SetOffset(mOuterUV.x, mOuterUV.y, mOuterUV.x + mOuterUV.width, mOuterUV.y + mOuterUV.height);
}

// Update counts a sweep once its pause is over: with n_ShineTimes 2 the second call makes
// Stopped() true, after two full sweeps.
void ImageAutoShine::Shine() {
    time = autoTime = 0.0f;
    bBlinking = true;
    ++shine_times;
}

void ImageAutoShine::SetFactor(float f) {
    if (DrawCall()) myDC->dynamicMaterial.SetFloat("_percent", f);
}

void ImageAutoShine::SetOffset(float x, float y, float x1, float y1) {
    if (!DrawCall() || !sprite) return;
    // The atlas material: every sprite of the atlas shares it.
    engine::UIAtlasBook::Atlas* atlas = engine::UIAtlasBook::Find(sprite->atlas);
    if (!atlas) return;
    atlas->material.SetFloat("_OffsetX", x);
    atlas->material.SetFloat("_OffsetY", y);
    atlas->material.SetFloat("_OffsetX1", x1);
    atlas->material.SetFloat("_OffsetY1", y1);
}
