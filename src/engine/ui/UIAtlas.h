#pragma once
// A texture of packed sprites: the texture's asset key and size, and each
// sprite's pixel rectangle (x, y from the texture's top-left corner), in atlas order.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace engine {

class UIAtlas : public Component {
public:
    struct Sprite {
        std::string name;
        Rect rect;
    };
    std::string texture;
    Vector2 textureSize{1.0f};
    std::vector<Sprite> spriteList;

    const Sprite* GetSprite(const std::string& name) const {
        for (const auto& s : spriteList)
            if (s.name == name) return &s;
        return nullptr;
    }
    // props: "texture", "textureSize" [w, h], "sprites" [name...], "rects" [x, y, w, h, ...].
    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
