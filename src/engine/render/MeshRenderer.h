#pragma once
// Draws its object's mesh with a material (state only: the window build draws it).
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class MeshRenderer : public Component {
public:
    Material material;
};

}  // namespace engine
