#pragma once
// A light sweep across a UI sprite: the sweep position "_percent" goes to the
// material of the batch that draws the sprite, the sprite's rectangle in the
// atlas ("_OffsetX", "_OffsetY", "_OffsetX1", "_OffsetY1") to the atlas
// material. Sweeps of f_duration seconds, f_interval apart; n_ShineTimes of
// them (0 or negative: without end).
#include "gui/effects/SpriteMaterialEffect.h"

class ImageAutoShine : public SpriteMaterialEffect {
public:
    int32_t n_ShineTimes = -1;
    float f_interval = 3.0f;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;
    void Shine();
    void SetFactor(float f);
    void SetOffset(float x, float y, float x1, float y1);
    bool Stopped() const { return n_ShineTimes > 0 && shine_times >= n_ShineTimes; }

private:
    bool ready_ = false;
};
