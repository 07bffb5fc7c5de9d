#pragma once
// A storage grid's cell: its food, the count and the food's effect, or "idle"
// (empty) or "locked1" with the lock icon. The route detail screen uses it too.
// Children: "bg", "icon", "lb_name", "countLine/lb_count", optional "lb_effect".
#include "design/FoodConfig.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class FoodStorageItem : public engine::Component {
public:
    FoodStorageItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    void Initialize(int32_t foodId, int32_t count, bool unlocked);
    void OnSelected();
    void OnDeselected();
    // The count of a cell with a food follows the storage; a cell without food keeps its look.
    void RefreshCount();
    void OnClick();
    std::shared_ptr<const FoodConfig> Cfg() const { return data; }

    engine::Handle<engine::UILabel> lb_name, lb_count, lb_effect;
    engine::Handle<engine::UISprite> sp_icon, sp_bg;
    engine::Handle<engine::GameObject> countLine;
    std::string msgName = "ClickFoodStorageItemMsg";
    std::shared_ptr<const FoodConfig> data;
    int32_t icon_size = 80;
    bool bLocked = false;
};
