#pragma once
// Draws one sprite (an asset key) flat in the scene: state only, the window build draws it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
