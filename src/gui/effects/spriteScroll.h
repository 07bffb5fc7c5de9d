#pragma once
// A scroll across a UI sprite or texture: a saw-tooth "_percent" from 0 to 1
// every f_duration seconds, and the picture's rectangle ("_minU", "_minV",
// "_maxU", "_maxV") with the scroll's signs ("_signU", "_signV"), all on the
// material of the batch that draws it.
#include "gui/effects/SpriteMaterialEffect.h"

namespace engine {
class UITexture;
}  // namespace engine

class spriteScroll : public SpriteMaterialEffect {
public:
    float directionX = 0.0f;
    float directionY = 0.0f;
    engine::UITexture* utexture = nullptr;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;
    void SetFactor(float f);
    void SetOffset(float x, float y, float x1, float y1);

private:
    bool ready_ = false;
};
