#pragma once
// Particle sizes that follow the UI's design height: at start the particle
// systems of its object and of its direct children start fScale times as big
// and fast, fScale being baseHeight over the UI root's manual height; with a
// sprite to size by, each enabling first sets the start size from the sprite.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
class UIRoot;
class UISprite;
}  // namespace engine

class ScaleShuriken : public engine::Component {
public:
    float fScale = 1.0f;
    float baseHeight = 640.0f;
    engine::UISprite* UseSprite = nullptr;

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void OnEnable() override { ResetSize(1.0f); }
    void Start() override;
    void ScalePS(engine::ParticleSystem* ps);
    void ResetSize(float parentScale);
};
