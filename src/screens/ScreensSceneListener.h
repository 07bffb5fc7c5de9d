#pragma once
// The screens' side of what the scene tells: each call reaches the screen or the map's
// board that shows it.
#include "scene/SceneListener.h"

#include <memory>

std::unique_ptr<SceneListener> MakeScreensSceneListener();
