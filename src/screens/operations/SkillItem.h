#pragma once
// A skill cell: icon, name and a hint bubble with the skill's effect.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine

class SkillItem : public engine::Component {
public:
    SkillItem();
    void Awake() override;
    void Initialize(int32_t skillType, int32_t skillLevel);
    void ShowHint();
    void HideHint();

    engine::Handle<engine::UISprite> sp_bg, sp_icon;
    engine::Handle<engine::UILabel> lb_name, lb_hint;
    engine::Handle<engine::GameObject> hintGroup;
    engine::Handle<engine::TweenScale> ts_hint;
};
