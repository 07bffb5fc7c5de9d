#pragma once
// One recruitment method's button: its price and a hint bubble.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class recruitOptions : public engine::Component {
public:
    recruitOptions();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void ShowHint();
    void HideHint();

    int32_t recruitType = 0;
    engine::Handle<engine::UILabel> price;
    engine::Handle<engine::GameObject> hintGroup;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
};
