#pragma once
// Tap components of scene templates: SceneClick sends a GUI message with an
// integer; Click2Bounce plays a scale bounce.
#include "engine/core/Component.h"

#include <string>

namespace engine {
class TweenScale;
}

class SceneClick : public engine::Component {
public:
    std::string msgName;
    int32_t data = 0;
    void ReadProps(const engine::PropertyBag& p) override;
    // A tap released on the object's collider.
    void OnClick();
};

class Click2Bounce : public engine::Component {
public:
    engine::TweenScale* ts_bounce = nullptr;
    void ReadProps(const engine::PropertyBag& p) override;
    void OnClick();
};
