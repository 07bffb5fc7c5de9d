#pragma once
// The widgets on screen, for script authors: each active widget's path, its
// rectangle in screen pixels and its text when it is a label; and the scene's
// objects a tap reaches, with their rectangles through the scene camera.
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
    // The scene's tappable objects on screen (facilities, props, city markers and spots): a list of
    // {name, rect: [x, y, width, height] from the bottom-left corner through the scene camera,
    // layer}; the name is what a script's tap_scene takes.
    static nlohmann::ordered_json SceneObjects();
    // The object's collider (else widget) rectangle on screen; none for an object with neither.
    static std::optional<engine::Rect> ScreenRect(engine::GameObject* go);
    // A rectangle in the object's local units on screen (x, y its bottom-left corner).
    static engine::Rect OnScreen(const engine::GameObject* go, const engine::Rect& local);
};
