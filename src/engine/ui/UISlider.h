#pragma once
// A progress bar the player sets: a press or drag on it puts the value where the touch is along the bar.
#include "engine/ui/UIProgressBar.h"
#include "engine/core/Transform.h"

namespace engine {

class UISlider : public UIProgressBar {
public:
    UISlider();
    // The value at a screen point.
    float ValueAt(Vector2 screen) const;
};

}  // namespace engine
