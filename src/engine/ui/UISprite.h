#pragma once
// A sprite of an atlas: state only (the window build draws it).
#include "engine/ui/UIWidget.h"

#include <string>

namespace engine {

enum class UIFlip { Nothing, Horizontally, Vertically, Both };

class UISprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string atlas;  // the atlas's asset key
    std::string spriteName;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    float fillAmount = 1.0f;
    bool invert = false;
    UIFlip flip = UIFlip::Nothing;

    void SetFillAmount(float f) { fillAmount = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }
    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
