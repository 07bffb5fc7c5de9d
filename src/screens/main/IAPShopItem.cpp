/*
 * Fills one product tile of the shop. `Init` stores the product and chooses between two layouts, a
 * plain diamond count with a first-purchase badge or a named bundle with a grid of rewards. It
 * ends with `RefreshAlreadyGot`, which reads the stored product and overrides the price, so it has
 * to come after the price is set.
 */
#include "screens/main/IAPShopItem.h"

#include "assets/StringResMgr.h"
#include "gui/GridEntries.h"
#include "gui/QuickStringMsgItem.h"
#include "model/PBViewUser.h"
#include "model/Reward.h"
#include "model/UserLookup.h"
#include "screens/main/RewardItemInList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace {
constexpr int32_t kNoAdsProduct = 7007;
constexpr int32_t kVipProduct = 7009;
}  // namespace

void IAPShopItem::ReadProps(const engine::PropertyBag& p) {
    sp_icon = p.Get<engine::UISprite>("sp_icon");
    lb_name = p.Get<engine::UILabel>("lb_name");
    lb_price = p.Get<engine::UILabel>("lb_price");
    contentGrid = p.Get<engine::UIGrid>("contentGrid");
    msgItem = p.Get<QuickStringMsgItem>("msgItem");
    contentItemPrefab = p.GetString("contentItemPrefab", contentItemPrefab);
    firstGo = p.GetObject("firstGo");
    lb_firstAddon = p.Get<engine::UILabel>("lb_firstAddon");
    alreadyGot = p.GetObject("alreadyGot");
}

// A null product clears `itemInfo` but leaves the widgets as they were.
void IAPShopItem::Init(const std::shared_ptr<IAPMgr::PurchaseItemInfo>& product) {
    itemInfo = product;
    if (!product) return;
    if (engine::UILabel* l = lb_price.Get()) l->SetText(product->priceString);
    if (QuickStringMsgItem* m = msgItem.Get()) m->msgData = product->productId;
    if (engine::UISprite* s = sp_icon.Get()) s->spriteName = product->iconResName;
    auto u = UserLookup::Current();
    // Needs exactly one non-null reward; a diamond product with two entries is shown as a bundle.
    if (product->bOnlyDiamond && product->items.size() == 1 && product->items[0]) {
        const int32_t count = product->items[0]->rewardCount;
        if (engine::UILabel* l = lb_name.Get()) l->SetText(std::to_string(count));
        if (engine::GameObject* badge = firstGo.Get()) {
            badge->SetActive(!(u && u->viewUser && u->viewUser->AnyDiamondBought()));
            // The bonus shown is a fifth of the count in whole numbers: 60 gives 12, and so does
            // 64.
            if (engine::UILabel* l = lb_firstAddon.Get())
                l->SetText(StringResMgr::Current().GetMutiText("firstAddon") + std::to_string(count / 5));
        }
    } else {
        if (engine::UILabel* l = lb_name.Get()) l->SetText(StringResMgr::Current().GetMutiText(product->itemName));
        if (engine::UIGrid* grid = contentGrid.Get()) {
            GridEntries::Clear(grid);
            for (const auto& r : product->items)
                if (r) AddContentItem(*r);
            AlignToPanelTop(grid, 5.0f);
            GridEntries::Done(grid);
        }
    }
    RefreshAlreadyGot();
}

// Works only for a grid with a top pivot inside a panel. `clip.y` is the middle of the clip area:
// with y 0, height 400, cells 100 high and a margin of 5, the grid lands at 200 - 50 - 5 = 145, so
// a cell centred there ends 5 below the top edge.
void IAPShopItem::AlignToPanelTop(engine::UIGrid* grid, float margin) {
    if (!grid || grid->pivot != engine::UIPivot::Top) return;
    auto* panel = grid->gameObject()->GetComponentInParent<engine::UIPanel>();
    if (!panel) return;
    const engine::Rect clip = panel->baseClipRegion;
    engine::Vector3 pos = grid->transform()->localPosition();
    pos.y = clip.y + (clip.height * 0.5f - grid->cellHeight * 0.5f) - margin;
    grid->transform()->SetLocalPosition(pos);
}

void IAPShopItem::RefreshAlreadyGot() {
    if (!itemInfo || !itemInfo->bOnlyOnce) return;
    auto u = UserLookup::Current();
    if (!u || !u->viewUser) return;
    const auto& v = *u->viewUser;
    // The VIP and no-advert products also count as owned when the player has the benefit itself,
    // even with no purchase recorded. The mark is only ever switched on here, so a tile reused for
    // another product keeps it.
    const bool got = v.GetPurchaseItemBoughtTimes(itemInfo->productId) > 0 ||
        (itemInfo->id == kVipProduct && v.VipLevel > 0) || (itemInfo->id == kNoAdsProduct && v.bSkipAdv);
    if (!got) return;
    if (engine::UILabel* l = lb_price.Get()) l->SetText("");
    if (engine::GameObject* g = alreadyGot.Get()) g->SetActive(true);
}

// If no entry can be added, or the prefab has no `RewardItemInList`, the reward is passed over
// without stopping the rest.
void IAPShopItem::AddContentItem(const Reward& reward) {
    engine::GameObject* go = GridEntries::Add(contentGrid.Get(), contentItemPrefab);
    if (auto* entry = go ? go->GetComponent<RewardItemInList>() : nullptr)
        entry->Init(reward.rewardType, reward.rewardCount);
}
