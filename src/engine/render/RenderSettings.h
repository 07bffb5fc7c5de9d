#pragma once
// The scene's render switches that the game sets; the window reads them.
namespace engine {

struct RenderSettings {
    static inline bool fog = false;
};

}  // namespace engine
