#pragma once
// One store product in a shop: icon, name, price and, for a pack, its rewards;
// the first-purchase bonus of a diamond pack and the bought marker of a
// once-only product.
#include "online/IAPMgr.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine
class QuickStringMsgItem;
struct Reward;

class IAPShopItem : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(const std::shared_ptr<IAPMgr::PurchaseItemInfo>& product);
    void RefreshAlreadyGot();
    void AddContentItem(const Reward& reward);
    // Puts a top-pivoted grid at the top of the panel that clips it, as the shops lay out their rows.
    static void AlignToPanelTop(engine::UIGrid* grid, float margin);

    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::UILabel> lb_name;
    engine::Handle<engine::UILabel> lb_price;
    engine::Handle<engine::UIGrid> contentGrid;
    engine::Handle<QuickStringMsgItem> msgItem;
    std::string contentItemPrefab;
    engine::Handle<engine::GameObject> firstGo;
    engine::Handle<engine::UILabel> lb_firstAddon;
    engine::Handle<engine::GameObject> alreadyGot;
    std::shared_ptr<IAPMgr::PurchaseItemInfo> itemInfo;
};
