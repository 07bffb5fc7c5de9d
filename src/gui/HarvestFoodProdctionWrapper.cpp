#include "gui/HarvestFoodProdctionWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBKitchenLine.h"
#include "model/PBViewCompany.h"
#include "online/AdsMgr.h"
#include "screens/operations/FoodItem.h"
#include "screens/operations/FoodViewUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UIPanel.h"

void HarvestFoodProdctionWrapper::ReadProps(const engine::PropertyBag& p) {
    foodItemTemplate = p.GetString("foodItemTemplate", foodItemTemplate);
}

void HarvestFoodProdctionWrapper::Awake() {
    if (AdsMgr::instance) AdsMgr::instance->TryLoadRewardAd(kPlacement);
}

void HarvestFoodProdctionWrapper::ListFoods() {
    engine::GameObject* grid = gameObject()->Find("bg/foods/grid");
    FoodView::ClearChildren(grid);
    auto user = CurrentUserDataSys();
    if (!user || !grid) return;
    for (const auto& line : user->Company().kitchenLines) {
        auto food = line ? GameDesignHolder::Current().GetFoodById(line->foodId) : nullptr;
        if (!food) continue;
        engine::GameObject* go = engine::TemplateLibrary::Instantiate(foodItemTemplate, grid);
        auto* item = go ? go->GetComponent<FoodItem>() : nullptr;
        if (!item) continue;
        go->SetName("food_" + std::to_string(food->id));
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        item->Initialize4Harvest(food, line->foodCount);
    }
    FoodView::ScrollGridToTop(grid, 0.0f);
}

// The doubled harvest needs its advert: without one the dialog stays open.
void HarvestFoodProdctionWrapper::Press(Callback& cb) {
    if (&cb == &onCancel_ && !bClosing) {
        AdsMgr* ads = AdsMgr::instance;
        if (ads && !ads->IsAdLoaded(kPlacement)) ads->TryLoadRewardAd(kPlacement);
        if (!ads || !ads->IsAdLoaded(kPlacement)) {
            UIUtil::ShowToast(StringResMgr::Current().GetMutiText("sys_hint_advNotLoaded"));
            return;
        }
    }
    GameDialogWrapper::Press(cb);
}
