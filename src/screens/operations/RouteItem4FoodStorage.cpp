/*
 * Shows one route in the food storage panel and lets a tap select or deselect it. Awake finds the
 * child widgets, Initialize fills them and selects the row if one of its slots holds the food
 * chosen in FoodFrame, and OnClick reports later changes by message.
 */
#include "screens/operations/RouteItem4FoodStorage.h"

#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/PBRoute.h"
#include "screens/operations/FoodFrame.h"
#include "gui/FoodViewUtil.h"

#include "engine/ui/UILabel.h"

using namespace FoodView;

RouteItem4FoodStorage::RouteItem4FoodStorage() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void RouteItem4FoodStorage::Awake() {
    engine::GameObject* r = gameObject();
    selectSign = Child(r, "selectSign");
    lb_name = At<engine::UILabel>(r, "lb_name");
    lb_service = At<engine::UILabel>(r, "lb_service");
    lb_btn = At<engine::UILabel>(r, "btn/lb_btn");
    lb_foods.clear();
    for (int i = 0; i < 3; ++i) lb_foods.emplace_back(At<engine::UILabel>(r, "lb_food" + std::to_string(i)));
}

void RouteItem4FoodStorage::Initialize(std::shared_ptr<PBRoute> route) {
    data = std::move(route);
    if (!data) return;
    SetText(lb_name, data->Name());
    SetText(lb_service, std::to_string(data->Satisfication()));
    const int32_t chosen = FoodFrame::Instance ? FoodFrame::Instance->selectedFoodStorege : 0;
    bool serves = false;
    for (int i = 0; i < PBRoute::kFoodSlots && i < static_cast<int>(lb_foods.size()); ++i) {
        const int32_t id = data->GetAssignedFoodType(i);
        auto food = id > 0 ? GameDesignHolder::Current().GetFoodById(id) : nullptr;
        // An id above 0 without a config leaves the label as it is.
        if (food) SetText(lb_foods[i], food->Name());
        else if (id <= 0) SetText(lb_foods[i], Text("none"));
        // The id > 0 test matters when there is no FoodFrame: chosen is then 0, and an empty
        // slot's 0 would match it.
        serves = serves || (id > 0 && id == chosen);
    }
    if (serves) {
        OnSelected();
        // Done here and not in OnSelected, so a tap leaves the frame's list alone and sends a
        // message instead.
        if (FoodFrame::Instance) FoodFrame::Instance->route2UseStorageList.push_back(data->type);
    } else {
        OnDeselected();
    }
}

void RouteItem4FoodStorage::OnSelected() {
    bSelected = true;
    Show(selectSign, true);
    SetText(lb_btn, Text("selected"));
}

void RouteItem4FoodStorage::OnDeselected() {
    bSelected = false;
    Show(selectSign, false);
    SetText(lb_btn, Text("2select"));
}

void RouteItem4FoodStorage::OnClick() {
    // Flips first, so the message carries the new state; a row without a route sends type 0.
    if (bSelected) OnDeselected();
    else OnSelected();
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_int = data ? data->type : 0;
    msg->_bool = bSelected;
    MsgSender::Send(msg);
}
