#pragma once
// The body of a special board tile: when the token passes, its spin speeds up
// and its bounce and turn tweens replay from the start.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AutoRotate;
namespace engine {
class TweenPosition;
class TweenRotation;
}  // namespace engine

class BigTileBehavior : public engine::Component {
public:
    engine::Handle<AutoRotate> autoRotate;
    engine::Handle<engine::TweenPosition> tp;
    engine::Handle<engine::TweenRotation> tr;

    void Start() override;
    void OnPlayerPass();
};
