#pragma once
// The scene's render switches that the game sets; the window reads them.
#include "engine/core/Color.h"
#include "engine/core/Runtime.h"

#include <map>
#include <string>

namespace engine {

struct RenderSettings {
    static constexpr bool& fog = runtime.fog;
    // Whether the device draws full-screen image effects.
    static constexpr bool& supportsImageEffects = runtime.supportsImageEffects;

    // Shader parameters global to every material, kept in the runtime root; read
    // and written as the map they are.
    struct GlobalColors {
        using Map = std::map<std::string, Color>;
        static Map& map() { return runtime.Get<Map>(Runtime::Slot::RenderColors); }
        Color& operator[](const std::string& key) const { return map()[key]; }
        const Color& at(const std::string& key) const { return map().at(key); }
        std::size_t count(const std::string& key) const { return map().count(key); }
        bool empty() const { return map().empty(); }
        void clear() const { map().clear(); }
    };
    static constexpr GlobalColors globalColors{};
};

}  // namespace engine
