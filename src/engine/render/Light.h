#pragma once
// A light of the scene: state that the game sets and the window's drawing reads.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
public:
    float intensity = 1.0f;
    float range = 10.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
