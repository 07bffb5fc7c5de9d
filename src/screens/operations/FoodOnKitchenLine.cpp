/*
 * Runs one dish's trip along the belt. Show starts the icon and its tween together; the tween's
 * end hides the icon and tells the line that the dish has left.
 */
#include "screens/operations/FoodOnKitchenLine.h"

#include "gui/FoodViewUtil.h"
#include "screens/operations/KitchenLineItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UISprite.h"

FoodOnKitchenLine::FoodOnKitchenLine() {
    ExposeOperation("OnTpFinished", [this](const engine::Variant&) { OnTpFinished(); });
}

void FoodOnKitchenLine::Awake() {
    icon = FoodView::At<engine::UISprite>(gameObject(), "icon");
    tp = gameObject()->GetComponent<engine::TweenPosition>();
    if (auto* t = tp.Get()) {
        t->SetEnabled(false);
        t->onFinishedActions.push_back([this] { OnTpFinished(); });
    }
    FoodView::Show(icon, false);
}

void FoodOnKitchenLine::Show(int32_t foodId, KitchenLineItem* line) {
    myLine = engine::Handle<KitchenLineItem>(line);
    FoodView::SetFoodIcon(icon.Get(), foodId, icon_size);
    FoodView::Show(icon, true);
    status = 1;
    if (auto* t = tp.Get()) {
        t->SetEnabled(true);
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void FoodOnKitchenLine::OnTpFinished() {
    // The end can come through the exposed operation or through the tween's own action. Clearing
    // status first lets a second call stop here, so the line hears of each trip once.
    if (status == 0) return;
    status = 0;
    FoodView::Show(icon, false);
    if (KitchenLineItem* l = myLine.Get()) l->OnFoodLeaveBelt();
}
