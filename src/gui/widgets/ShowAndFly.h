#pragma once
// An icon that pops in, then flies along a curve to its end and is gone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <string>

namespace engine {
class TweenScale;
class UISprite;
}  // namespace engine
class BezierVFX2D;

class ShowAndFly : public engine::Component {
public:
    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::TweenScale> ts;
    engine::Vector3 startPos{0.0f}, endPos{0.0f};
    engine::Handle<BezierVFX2D> b;

    ShowAndFly();
    void Initialize(const std::string& spriteName, const engine::Vector2& start, const engine::Vector2& end);
    void StartFly();
    void ReadProps(const engine::PropertyBag& p) override;
};
