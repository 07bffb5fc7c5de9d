#pragma once
// What the main screen's buttons hide of the airport as the game stands now: each tappable
// button of the main screen whose rectangle meets the rectangle of a scene object a player or
// a guide step taps (a facility, a prop), both in the screen pixels of a window of the given
// size. Objects the scene camera shows only in part (cut by the window's edge) count too: the
// part in sight is what a finger reaches.
#include "support/LayoutCheck.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mainscreen {

// "button over object" for every such pair; empty when the airport's tappable objects are clear.
// The window must have that size already (the game lays out for it over a few frames).
std::vector<std::string> ButtonsOverSceneObjects(int32_t width, int32_t height);

// Where the window's scene renderer prints the captions of the airport's zones and facilities
// in a window of the screen's size, drawn once from the scene as it stands (pictures aside:
// they do not move a text).
std::vector<layout::SceneCaption> SceneCaptions();

}  // namespace mainscreen
