/*
 * Shows the food set for one slot and reports a tap on it. ReadProps supplies the slot index,
 * category and message name, Init fills the labels and icon from the food id, and OnClick sends
 * the named message with the slot index.
 */
#include "screens/routes/FoodSlotItem.h"

#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/ViewParts.h"

#include "engine/ui/PropertyBag.h"

FoodSlotItem::FoodSlotItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

// Each current value is passed as the default, so a property absent from the bag changes nothing.
void FoodSlotItem::ReadProps(const engine::PropertyBag& p) {
    idx = p.GetInt("idx", idx);
    category = p.GetInt("category", category);
    msgName = p.GetString("msgName", msgName);
}

void FoodSlotItem::Init(int32_t food) {
    foodId = food;
    const auto& design = GameDesignHolder::Current();
    if (auto row = design.GetObjectLevelConfig(category, 1))
        viewparts::SetLabel(gameObject(), "lb_category", row->Name());
    // Zero, a negative id and an id without a design all end in the not-set look.
    if (auto cfg = food > 0 ? design.GetFoodById(food) : nullptr) {
        viewparts::SetSprite(gameObject(), "sp_icon", cfg->SpriteName());
        viewparts::Show(gameObject(), "sp_icon", true);
        viewparts::SetLabel(gameObject(), "lb_name", cfg->Name());
        viewparts::Show(gameObject(), "lb_NotSet", false);
    } else {
        viewparts::SetLabel(gameObject(), "lb_name", "");
        viewparts::Show(gameObject(), "sp_icon", false);
        viewparts::Show(gameObject(), "lb_NotSet", true);
    }
}

void FoodSlotItem::OnClick() {
    // A slot without a message name ignores taps.
    if (msgName.empty()) return;
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_int = idx;
    MsgSender::Send(std::move(msg));
}
