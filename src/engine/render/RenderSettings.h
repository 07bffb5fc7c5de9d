#pragma once
// The scene's render switches that the game sets; the window reads them.
#include "engine/core/Color.h"

#include <map>
#include <string>

namespace engine {

struct RenderSettings {
    static inline bool fog = false;
    // Whether the device draws full-screen image effects.
    static inline bool supportsImageEffects = true;
    // Shader parameters global to every material.
    static inline std::map<std::string, Color> globalColors;
};

}  // namespace engine
