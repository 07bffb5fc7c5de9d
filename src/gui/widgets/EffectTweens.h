#pragma once
// The short pop tweens of dialog parts: 0.2 s, reaching the end value a tenth
// of the way in (a curve key at (0.1, 1)), with an optional completion.
#include "engine/core/Transform.h"

#include <functional>

namespace engine {
class GameObject;
}

void PopScale(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to, std::function<void()> done = {});
void PopAlpha(engine::GameObject* go, float from, float to, std::function<void()> done = {});
void PopPosition(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to, std::function<void()> done = {});
