#pragma once
// An atlas sprite shown on a plain mesh: the mesh's material takes the atlas
// texture, scaled and offset to the sprite's rectangle.
#include "engine/core/Component.h"

#include <string>

namespace engine {
class BoxCollider;
class UIAtlas;
}  // namespace engine

class SpriteInfo : public engine::Component {
public:
    engine::UIAtlas* mAtlas = nullptr;
    std::string mSpriteName;
    std::string lastSpriteName;
    engine::BoxCollider* parentCollider = nullptr;

    const std::string& SpriteName() const { return mSpriteName; }
    // Applies the sprite and its scale at once.
    void SetSpriteName(const std::string& name);
    engine::UIAtlas* atlas() const { return mAtlas; }
    void UpdateTexture();
    void SetScaleBySprite();
    void MakePixelPerfect() {}

    void Awake() override;
    void Start() override { UpdateTexture(); }
    void Update() override {
        if (mSpriteName != lastSpriteName) UpdateTexture();
    }
    void ReadProps(const engine::PropertyBag& p) override;
};
