#pragma once
// A widget showing a whole texture: state only (the window build draws it).
#include "engine/ui/UISprite.h"

#include <string>

namespace engine {

class UITexture : public UIWidget {
public:
    std::string mainTexture;  // the texture's asset key
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    UIFlip flip = UIFlip::Nothing;

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
