#pragma once
// The widgets on screen, for script authors: each active widget's path, its
// rectangle in screen pixels and its text when it is a label.
#include "engine/core/Rect.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace engine {
class GameObject;
}

class WidgetList {
public:
    // A list of {path, rect: [x, y, width, height] from the bottom-left corner, tappable, text}.
    static nlohmann::ordered_json Collect();
    // The object's collider (else widget) rectangle on screen; none for an object with neither.
    static std::optional<engine::Rect> ScreenRect(engine::GameObject* go);
};
