#pragma once
// The atlases UI sprites name by key ("Atlas/common"): each sprite's pixel
// rectangle (x, y from the texture's top-left corner) and borders in the atlas
// texture, and the atlas material, which every sprite of the atlas shares. An
// atlas is the content file "<key>.json":
//   {"atlas": {"textureSize": [w, h],
//              "sprites": [{"name": n, "rect": [x, y, w, h], "border": [left, bottom, right, top]}]}}
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIMaterial.h"

#include <string>
#include <vector>

namespace engine {

class UIAtlasBook {
public:
    struct Sprite {
        std::string name;
        Rect rect;
        float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;
    };
    struct Atlas {
        Vector2 textureSize{1.0f};
        std::vector<Sprite> sprites;
        UIMaterial material;
        const Sprite* Find(const std::string& name) const {
            for (const auto& s : sprites)
                if (s.name == name) return &s;
            return nullptr;
        }
    };

    // The atlas of a key, read once from the content folder; null when there is none
    // or it is damaged (logged).
    static Atlas* Find(const std::string& key);
    // Forgets what was read.
    static void Clear();
    // A pixel rectangle of the atlas in texture coordinates (x, y from the bottom-left).
    static Rect ConvertToTexCoords(const Rect& pixels, Vector2 textureSize);
};

}  // namespace engine
