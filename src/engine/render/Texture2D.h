#pragma once
// A readable picture: its size and colours, rows from the bottom. The window
// build uploads it; headless runs read it as data.
#include "engine/core/Color.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Texture2D {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<Color> pixels;  // width * height, row by row from the bottom

    Texture2D() = default;
    Texture2D(int32_t w, int32_t h, Color fill = Color::Black())
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    // Coordinates outside the picture read its nearest edge pixel.
    Color GetPixel(int32_t x, int32_t y) const {
        if (width <= 0 || height <= 0) return Color::Clear();
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return pixels[static_cast<size_t>(y) * width + x];
    }
    void SetPixel(int32_t x, int32_t y, Color c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = c;
    }
};

}  // namespace engine
