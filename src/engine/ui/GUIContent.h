#pragma once
// What an immediate-mode control shows: an image, a text and a tooltip.
#include <string>

namespace engine {

struct GUIContent {
    std::string image;
    std::string text;
    std::string tooltip;
};

}  // namespace engine
