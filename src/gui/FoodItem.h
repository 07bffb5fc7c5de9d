#pragma once
// A food entry: a research entry of the food screen, a choice of a kitchen
// line's food chooser, or a line's count in the harvest dialog. Children:
// "bg", "icon", "lb_name", "doneGroup", "lb_inResearch".
#include "design/FoodConfig.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class FoodItem : public engine::Component {
public:
    FoodItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    // Research mode; a null row is the chooser's "none".
    void Initialize(std::shared_ptr<const FoodConfig> cfg, bool bDone);
    // The kitchen chooser's entry: research mode off, name and icon white.
    void Initialize4Produce(std::shared_ptr<const FoodConfig> cfg);
    // The harvest dialog's entry: the count as its name, a small icon.
    void Initialize4Harvest(std::shared_ptr<const FoodConfig> cfg, int32_t count);
    // Shows the "researching" label while this food is being researched.
    void Refresh();
    void OnClick();
    void OnSelected();
    void OnDeselected();
    int32_t FoodId() const { return data ? data->id : 0; }

    engine::Handle<engine::UILabel> lb_name, lb_inResearch;
    engine::Handle<engine::UISprite> sp_icon, sp_bg;
    engine::Handle<engine::GameObject> doneGroup;
    std::string msgName = "ClickFoodItemMsg";
    std::shared_ptr<const FoodConfig> data;
    int32_t icon_size = 80;
    bool bDone = false;
    bool bResearchMode = false;
};
