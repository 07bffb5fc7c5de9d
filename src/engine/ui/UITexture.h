#pragma once
// A widget showing a whole texture: state only (the window build draws it).
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UISprite.h"

#include <memory>
#include <string>

namespace engine {

class UITexture : public UIWidget {
public:
    std::string mainTexture;  // the texture's asset key
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    UIFlip flip = UIFlip::Nothing;

    // The material of its draw batch: null until its panel has drawn it once
    // (at the end of the first frame it is active), as a toolkit batch is made.
    UIMaterial* drawMaterial() const { return material_.get(); }

    void ReadProps(const PropertyBag& p) override;
    void LateUpdate() override {
        if (!material_) material_ = std::make_unique<UIMaterial>();
    }

private:
    std::unique_ptr<UIMaterial> material_;
};

}  // namespace engine
