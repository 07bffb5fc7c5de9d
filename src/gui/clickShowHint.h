#pragma once
// A tap toggles a hint group, which pops in with its scale tween. The group is
// the child named by "hintGroup" (default "hint"); its scale tween is `ts_hint`.
#include "engine/core/Component.h"

#include <string>

namespace engine {
class GameObject;
class TweenScale;
}  // namespace engine

class clickShowHint : public engine::Component {
public:
    clickShowHint();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void ShowHint();
    void HideHint();

    engine::TweenScale* ts_hint = nullptr;
    engine::GameObject* hintGroup = nullptr;

private:
    std::string hintPath = "hint";
};
