/*
 * Fills the two product grids of the shop from the purchase catalogue. Named operations reach the
 * lambdas set up in the constructor, and "Init" and "RefreshIAP" both lead to a full rebuild. A
 * rebuild empties a grid, adds one prefab entry for each matching product and then lays the grid
 * out. ReadProps has to bind the grids and prefab names first, because a grid that is not bound is
 * passed over.
 */
#include "screens/main/IAPShopWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GridEntries.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "screens/main/IAPShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kIAPShopWrapperOperations[] = {
    "Init", "RefreshIAP", "HideSkillInfo", "ShowPeoplePreview", "HidePreview", "ShowSkillInfo",
};
}  // namespace
const ViewNames IAPShopWrapper::kNames{kIAPShopWrapperOperations, {}};

IAPShopWrapper::IAPShopWrapper() {
    // Both names run the same full rebuild, and the argument sent with them is ignored.
    for (const char* op : {"Init", "RefreshIAP"}) ExposeOperation(op, [this](const engine::Variant&) { RefreshIAP(); });
    ExposeOperation("HideSkillInfo", [this](const engine::Variant&) { HideSkillInfo(); });
    // The preview and skill taps are answered, but this shop shows no preview or skill card.
    for (const char* op : {"ShowPeoplePreview", "HidePreview", "ShowSkillInfo"})
        ExposeOperation(op, [](const engine::Variant&) {});
}

void IAPShopWrapper::ReadProps(const engine::PropertyBag& p) {
    // The current value is handed in as the fallback, so a prefab name set beforehand holds when
    // the property is absent.
    itemPrefabBig = p.GetString("itemPrefabBig", itemPrefabBig);
    itemPrefabSmall = p.GetString("itemPrefabSmall", itemPrefabSmall);
    itemGrid = p.Get<engine::UIGrid>("itemGrid");
    item4DiamondOnlyGrid = p.Get<engine::UIGrid>("item4DiamondOnlyGrid");
    previewGroup = p.GetObject("previewGroup");
    peoplePreview = p.GetObject("peoplePreview");
    BagItemPreivew = p.GetObject("BagItemPreivew");
    skillGrid = p.GetObject("skillGrid");
    stars = p.GetObject("stars");
    skillDetailGroup = p.GetObject("skillDetailGroup");
    lb_roleName = p.Get<engine::UILabel>("lb_roleName");
    lb_charm = p.Get<engine::UILabel>("lb_charm");
    lb_strength = p.Get<engine::UILabel>("lb_strength");
    lb_salary = p.Get<engine::UILabel>("lb_salary");
    lb_skillName = p.Get<engine::UILabel>("lb_skillName");
    lb_skillDesc = p.Get<engine::UILabel>("lb_skillDesc");
    lb_name4preview = p.Get<engine::UILabel>("lb_name4preview");
    lb_Desc4preview = p.Get<engine::UILabel>("lb_Desc4preview");
    lb_Effect4preview = p.Get<engine::UILabel>("lb_Effect4preview");
    sp_icon4preview = p.Get<engine::UISprite>("sp_icon4preview");
    lb_localizations.Read(p);
}

void IAPShopWrapper::RefreshIAP() {
    Rebuild(item4DiamondOnlyGrid.Get(), true);
    Rebuild(itemGrid.Get(), false);
}

// The flag has to agree with the grid: this method clears and lays out the grid it is given, while
// AddItem picks its target from the product's own bOnlyDiamond. Without a grid or a purchase
// manager it returns before clearing, so the rows already there stay.
void IAPShopWrapper::Rebuild(engine::UIGrid* grid, bool diamonds) {
    Game* g = App::Game();
    IAPMgr* iap = g ? g->PurchaseMgr() : nullptr;
    if (!grid || !iap) return;
    auto u = UserLookup::Current();
    GridEntries::Clear(grid);
    for (const auto& p : iap->items) {
        if (!p || p->bOnlyDiamond != diamonds) continue;
        // A once-only product already bought is not offered again.
        if (!diamonds && p->bOnlyOnce && u && u->viewUser && u->viewUser->GetPurchaseItemBoughtTimes(p->productId) > 0)
            continue;
        AddItem(p);
    }
    if (grid->arrangement == engine::UIGrid::Arrangement::Horizontal) IAPShopItem::AlignToPanelTop(grid, 0.0f);
    // The clip offset goes back to zero, so the new rows do not start from the place an earlier
    // list was scrolled to.
    if (auto* panel = grid->gameObject()->GetComponentInParent<engine::UIPanel>())
        panel->clipOffset = engine::Vector2(0.0f);
    GridEntries::Done(grid);
}

// Appends a single entry and neither clears nor finishes the grid; Rebuild does both around its
// loop.
void IAPShopWrapper::AddItem(const std::shared_ptr<IAPMgr::PurchaseItemInfo>& product) {
    if (!product) return;
    engine::UIGrid* grid = product->bOnlyDiamond ? item4DiamondOnlyGrid.Get() : itemGrid.Get();
    engine::GameObject* go = GridEntries::Add(grid, product->bOnlyDiamond ? itemPrefabSmall : itemPrefabBig);
    // An entry whose prefab has no IAPShopItem stays as the prefab made it.
    if (auto* item = go ? go->GetComponent<IAPShopItem>() : nullptr) item->Init(product);
}

void IAPShopWrapper::HideSkillInfo() {
    if (engine::GameObject* g = skillDetailGroup.Get()) g->SetActive(false);
}
