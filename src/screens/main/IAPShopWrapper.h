#pragma once
// The view of the purchase shop: the diamond packs in one grid and every other
// product not yet owned in the other, plus the person and item previews.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"
#include "online/IAPMgr.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class IAPShopWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    IAPShopWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { lb_localizations.Apply(); }

    // Rebuilds both grids from the catalogue.
    void RefreshIAP();
    void AddItem(const std::shared_ptr<IAPMgr::PurchaseItemInfo>& product);
    void HideSkillInfo();

    std::string itemPrefabBig;
    std::string itemPrefabSmall;
    engine::Handle<engine::UIGrid> itemGrid;
    engine::Handle<engine::UIGrid> item4DiamondOnlyGrid;
    // Preview widgets the template carries; only the skill group is driven here.
    engine::Handle<engine::GameObject> previewGroup, peoplePreview, BagItemPreivew, skillGrid, stars, skillDetailGroup;
    engine::Handle<engine::UILabel> lb_roleName, lb_charm, lb_strength, lb_salary, lb_skillName, lb_skillDesc,
        lb_name4preview, lb_Desc4preview, lb_Effect4preview;
    engine::Handle<engine::UISprite> sp_icon4preview;
    LocalizationLabels lb_localizations;

private:
    void Rebuild(engine::UIGrid* grid, bool diamonds);
};
