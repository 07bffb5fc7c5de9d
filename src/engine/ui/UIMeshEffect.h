#pragma once
// A component that reshapes the vertices of the widget on its object before
// they are drawn. The window build asks for the mesh, hands it through every
// effect on the object, and draws the result.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct UIVertex {
    Vector3 position{0.0f};
    Vector2 uv0{0.0f};
    std::array<uint8_t, 4> color{255, 255, 255, 255};
};

// What the vertices belong to: an image (sprite or texture), a text, or something else.
enum class UIGraphicKind { Image, Text, Other };

class UIMeshEffect : public Component {
public:
    virtual void ModifyMesh(UIGraphicKind kind, std::vector<UIVertex>& vertices) = 0;
    // The mesh is rebuilt at the next draw.
    void SetVerticesDirty() { verticesDirty = true; }
    bool verticesDirty = true;
};

}  // namespace engine
