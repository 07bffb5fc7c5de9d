#pragma once
// Draws one sprite (an asset key) flat in the scene: state only, the window build draws it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <string>

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    // The picture's size in world units, before the object's scale.
    Vector2 size{1.0f, 1.0f};

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
