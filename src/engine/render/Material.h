#pragma once
// A material's properties as the game sets them and the window's drawing reads
// them: textures (asset key, scale, offset), colours, vectors and floats by name.
#include "engine/core/Color.h"
#include "engine/core/Transform.h"

#include <glm/mat4x4.hpp>
#include <map>
#include <string>

namespace engine {

struct Material {
    struct Texture {
        std::string key;
        Vector2 scale{1.0f};
        Vector2 offset{0.0f};
    };
    std::string shader;
    std::map<std::string, Texture> textures;
    std::map<std::string, Color> colors;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, float> floats;
    std::map<std::string, glm::mat4> matrices;

    void SetTexture(const std::string& name, const std::string& key) { textures[name].key = key; }
    void SetTextureScale(const std::string& name, Vector2 s) { textures[name].scale = s; }
    void SetTextureOffset(const std::string& name, Vector2 o) { textures[name].offset = o; }
    const Texture* GetTexture(const std::string& name) const {
        auto it = textures.find(name);
        return it == textures.end() ? nullptr : &it->second;
    }
};

}  // namespace engine
