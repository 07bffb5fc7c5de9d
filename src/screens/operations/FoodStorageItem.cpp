/*
 * Fills one storage cell with one of three looks: locked, without food, or with a food's name,
 * count and effect. Initialize picks the look and keeps the food's row in data, which RefreshCount
 * and OnClick read later. A click marks this cell among its siblings, then sends a message named
 * by msgName.
 */
#include "screens/operations/FoodStorageItem.h"

#include "design/GameDesignHolder.h"
#include "gui/GUIFrameID.h"
#include "screens/ScreenNotices.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "gui/FoodViewUtil.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

using namespace FoodView;

FoodStorageItem::FoodStorageItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void FoodStorageItem::ReadProps(const engine::PropertyBag& p) {
    // The present value is passed as the default, so a property that is not set leaves the
    // built-in name or size in place.
    msgName = p.GetString("msgName", msgName);
    icon_size = p.GetInt("icon_size", icon_size);
}

void FoodStorageItem::Awake() {
    engine::GameObject* r = gameObject();
    lb_name = At<engine::UILabel>(r, "lb_name");
    // The route detail screen's cell keeps its count and icon at the top level.
    lb_count = At<engine::UILabel>(r, "countLine/lb_count");
    if (!lb_count.Get()) lb_count = At<engine::UILabel>(r, "lb_count");
    lb_effect = At<engine::UILabel>(r, "lb_effect");
    sp_icon = At<engine::UISprite>(r, "icon");
    if (!sp_icon.Get()) sp_icon = At<engine::UISprite>(r, "sp_icon");
    sp_bg = At<engine::UISprite>(r, "bg");
    countLine = Child(r, "countLine");
}

void FoodStorageItem::Initialize(int32_t foodId, int32_t count, bool unlocked) {
    data = GameDesignHolder::Current().GetFoodById(foodId);
    bLocked = !unlocked;
    // The lock is tested before the food, so a locked cell shows the lock even when foodId names a
    // real food.
    if (!unlocked) {
        Show(countLine, false);
        SetText(lb_name, Text("locked1"));
        SetText(lb_count, "");
        if (auto* s = sp_icon.Get()) {
            s->atlas = "Atlas/common";
            s->spriteName = "lock";
        }
        return;
    }
    if (!data) {
        Show(countLine, false);
        // An unlocked cell without food reads "idle" while the food screen shows and "none"
        // elsewhere.
        SetText(lb_name, Text(ScreenShown(GUIFrameID::FoodFrame) ? "idle" : "none"));
        SetText(lb_count, "");
        return;
    }
    Show(countLine, true);
    SetText(lb_name, data->Name());
    // The unit text follows the number directly: a count of 12 gives "12" and then "foodUnit",
    // with no space added.
    SetText(lb_count, std::to_string(count) + Text("foodUnit"));
    SetFoodIcon(sp_icon.Get(), data->id, icon_size);
    SetText(lb_effect, std::string("+").append(std::to_string(data->effect)) + Text("service"));
}

void FoodStorageItem::OnSelected() { SetColor(sp_bg.Get(), ToColor(GameConfig::selectedFilterColorCode2)); }
void FoodStorageItem::OnDeselected() { SetColor(sp_bg.Get(), ToColor(GameConfig::commonAvatarBgCode)); }

void FoodStorageItem::RefreshCount() {
    auto user = UserLookup::Current();
    if (!data || !user) return;
    SetText(lb_count, std::to_string(user->Company().GetFoodCount(data->id)) + Text("foodUnit"));
}

void FoodStorageItem::OnClick() {
    SelectAmongSiblings(*this);
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    // A cell without food sends 0, so its clicks are reported too.
    msg->_int = data ? data->id : 0;
    MsgSender::Send(msg);
}
