#pragma once
// What the scene's input asks of the UI: the widget under a screen point, and
// whether the screens let a scene tap through.
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

struct SceneInput {
    // The widget a touch at this point reaches. A touch that reaches no widget
    // lands on the UI root, which spans the screen behind every widget.
    static engine::GameObject* WidgetUnderPointer(engine::Vector2 screen);
    // A widget of a screen is under the point (the UI root itself is not one).
    static bool OverScreenWidget(engine::Vector2 screen);
    // The screens let taps through: no full screen or dialog is open.
    static bool CanResponseClick();
};
