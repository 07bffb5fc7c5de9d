#pragma once
// The scene's named layers: layer numbers by name and back, as the scene
// templates and the game use them. An unknown name is -1, an unnamed number "".
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class LayerMask {
public:
    static int32_t NameToLayer(std::string_view name) {
        for (const auto& [n, layer] : kNames)
            if (name == n) return layer;
        return -1;
    }
    static std::string LayerToName(int32_t layer) {
        for (const auto& [n, l] : kNames)
            if (l == layer) return std::string(n);
        return {};
    }
    static int32_t GetMask(std::string_view name) {
        const int32_t l = NameToLayer(name);
        return l < 0 ? 0 : (1 << l);
    }

private:
    static constexpr std::pair<std::string_view, int32_t> kNames[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
        {"UI", 5},      {"Ground", 7},        {"Passenger", 9},      {"Selection", 12},
    };
};

}  // namespace engine
