/*
 * Runs the harvest dialog from pop-in to button press. Awake finds the labels and hides message
 * and caption until the scale tween ends; Initialized then hands texts and callbacks to the shared
 * dialog code, asks for the advert early and builds the food list. Of the two doubling buttons,
 * only the advert one can refuse to close the dialog.
 */
#include "gui/HarvestFoodProdctionWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/PBKitchenLine.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "gui/GuiOnlineServices.h"
#include "gui/FoodItem.h"
#include "gui/FoodViewUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"

// The operations are exposed under these names so that the template's buttons can call them; the
// names must match the template.
HarvestFoodProdctionWrapper::HarvestFoodProdctionWrapper() {
    ExposeOperation("OnDouble", [this](const engine::Variant&) { OnDouble(); });
    ExposeOperation("OnUseMana", [this](const engine::Variant&) { OnUseMana(); });
}

void HarvestFoodProdctionWrapper::ReadProps(const engine::PropertyBag& p) {
    foodItemTemplate = p.GetString("foodItemTemplate", foodItemTemplate);
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
}

void HarvestFoodProdctionWrapper::Awake() {
    engine::GameObject* r = gameObject();
    lb_Caption = FoodView::At<engine::UILabel>(r, "bg/caption");
    lb_Message = FoodView::At<engine::UILabel>(r, "bg/msg");
    lb_Confirm = FoodView::At<engine::UILabel>(r, "bg/btnConfirm/Label");
    lb_Double = FoodView::At<engine::UILabel>(r, "bg/btnCancel/Label");
    lb_manaCost = FoodView::At<engine::UILabel>(r, "bg/btnThird/Label");
    // Message and caption show once the pop-in has played.
    FoodView::Show(lb_Message, false);
    // The tween's callback gets copies of the two handles and not `this`, so it does not touch the
    // view's own fields when it fires later.
    FoodView::Show(lb_Caption, false);
    engine::Handle<engine::UILabel> msg = lb_Message, caption = lb_Caption;
    UIUtil::DoTweenScale(r->Find("bg"), 1.5f, 1.0f, 0.2f, 0.1f, 1.0f, [msg, caption] {
        FoodView::Show(msg, true);
        FoodView::Show(caption, true);
    });
}

void HarvestFoodProdctionWrapper::Initialized(const std::string& message, const std::string& caption,
                                              const std::string& strConfirm, const std::string& strDouble,
                                              const std::string& strByMana, Callback onConfirm, Callback onDouble,
                                              Callback onByMana) {
    proccessDouble = std::move(onDouble);
    processDoubleByMana = std::move(onByMana);
    // The buttons run copies: a button may close, and so release, this view before its callback runs.
    Fill(caption, message, "", strConfirm, strDouble, strByMana, std::move(onConfirm), proccessDouble,
         processDoubleByMana);
    // Done after Fill, so a label that is in both sets ends up with its localised text.
    LocalizeLabels(lb_localizations);
    // Asked for when the dialog opens, to give the advert time to load before the player presses
    // the button.
    GuiOnlineServices::Get().LoadRewardAdvert(kPlacement);
    ListFoods();
}

// Rebuilds the list from the current user's kitchen lines. The old entries go first, so calling it
// again does not duplicate them, and with no user the list is left empty.
void HarvestFoodProdctionWrapper::ListFoods() {
    engine::GameObject* grid = gameObject()->Find("bg/foods/grid");
    FoodView::ClearChildren(grid);
    auto user = UserLookup::Current();
    if (!user || !grid) return;
    for (const auto& line : user->Company().kitchenLines) {
        // A null line, or one whose food id has no design entry, gives a null food and is skipped;
        // the remaining lines still get their entries.
        auto food = line ? GameDesignHolder::Current().GetFoodById(line->foodId) : nullptr;
        if (!food) continue;
        if (auto* item = FoodView::AddEntry<FoodItem>(foodItemTemplate, grid, "food_" + std::to_string(food->id)))
            item->Initialize4Harvest(food, line->foodCount);
    }
    FoodView::ScrollGridToTop(grid, 0.0f);
}

// The doubled harvest needs its advert: without one the dialog stays open.
void HarvestFoodProdctionWrapper::OnDouble() {
    // A press during closing is ignored, so the callback cannot be started a second time.
    if (bClosing) return;
    GuiOnlineServices& ads = GuiOnlineServices::Get();
    // The state is read again after the request, because a load may already be complete when the
    // call returns. If it is not, the toast appears and the player can press again later.
    if (!ads.AdvertLoaded(kPlacement)) ads.LoadRewardAdvert(kPlacement);
    if (!ads.AdvertLoaded(kPlacement)) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("sys_hint_advNotLoaded"));
        return;
    }
    // The doubled harvest sits in the dialog's cancel slot, so this accepts the doubling and does
    // not abandon the harvest.
    OnCancel();
}
