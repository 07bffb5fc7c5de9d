#pragma once
// A world-space service bar over a facility: faces the airport camera, shows a text and a fill.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Transform;
class UILabel;
class UISprite;
}  // namespace engine

class ProgressWrapper : public engine::Component {
public:
    engine::Handle<engine::UILabel> text;
    engine::Handle<engine::UISprite> productionSprite;
    engine::Handle<engine::Transform> camTrans;

    void SetText(const std::string& s);
    void SetRatio(float ratio);
    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
