#pragma once
// One kitchen line of the food screen's kitchen tab: what it makes and how
// fast, its level and upgrade price, the belt carrying each dish into the cart,
// the cart's boxes and count, and the harvest (plain, doubled by an advert,
// doubled for diamonds: every line at once).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
class TweenScale;
}  // namespace engine
struct PBKitchenLine;
class FoodConfig;
class FoodOnKitchenLine;
class priceInfo;

class KitchenLineItem : public engine::Component {
public:
    KitchenLineItem();
    void Awake() override;
    void Update() override;

    void Init(std::shared_ptr<PBKitchenLine> line);
    void Refresh();
    void RefreshLevelInfo();
    void RefreshFoodCount();
    void RefreshCornor();
    void RefreshFoodCountAfterHarvest();
    void ShowOneProductOnBelt(int32_t foodId);
    void OnFoodLeaveBelt();
    void pendingSetBeltaMove();
    void MoveLineBelt(bool on) { bMovingBelt = on; }
    bool OnConfirmUpgrade();
    void DoHarvestByAd();

    void OnClickUpgrade();
    void OnClickChange();
    void OnClickHarvest();
    void OnClick() {}
    void OnConfirmHarvest();
    void OnConfirmHarvestByAd();
    void OnConfirmHarvestByMana();
    void OnCancelHarvest() {}

    std::shared_ptr<PBKitchenLine> MyData() const { return kitchenLine; }
    // The cart's fill step (0 to 4) for a share of the line's capacity.
    static int32_t CartIndex(float storagePercent);

    engine::Handle<engine::UILabel> lb_name, lb_lv, lb_productName, lb_productSpeed, lb_tmpStorageLimit,
        lb_storageCount, lb_warning;
    engine::Handle<engine::UISprite> sp_product, sp_bar;
    engine::Handle<engine::UITexture> belt;
    engine::Handle<priceInfo> price_upgrade;
    engine::Handle<engine::GameObject> maxLevelMark, warningGroup;
    std::array<engine::Handle<engine::GameObject>, 5> boxesOnCart;
    std::array<engine::Vector3, 5> iconTrans{}, countTrans{};
    std::vector<engine::Handle<FoodOnKitchenLine>> info_productOnBelta;
    engine::Handle<engine::TweenScale> tsSpeed, tsLimit;

    float beltSpeed = -0.25f;
    int32_t icon_size = 40;
    std::shared_ptr<PBKitchenLine> kitchenLine;
    std::shared_ptr<const FoodConfig> currentProductCfg;
    int32_t foodOnBeltCount = 0;
    int32_t foodOnBox = 0;
    bool bMovingBelt = false;
    float uvRectX = 0.0f;

private:
    void ShowHarvestDlg();
};
