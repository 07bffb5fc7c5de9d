#pragma once
// A speech bubble over a passenger or a facility: it follows its target,
// raised a little, and faces the camera.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <string>

namespace engine {
class TweenScale;
class UILabel;
}  // namespace engine

class dialogBubble : public engine::Component {
public:
    engine::Handle<engine::UILabel> lb_dialog;
    engine::Handle<engine::Transform> charTrans;
    engine::Handle<engine::TweenScale> ts_bg;
    engine::Handle<engine::Transform> camTrans;
    engine::Vector3 deltaV{0.0f};

    void ReadProps(const engine::PropertyBag& p) override;
    void LateUpdate() override;
    void SetText(const std::string& text, engine::Transform* target);
};
