#pragma once
// Purchases: the store catalogue of 20 products with their US-dollar prices
// and the store's local prices, the consumables sold for diamonds, the
// purchase flow over the platform bridge and the grant of a bought product.
// A product is granted only on the platform side's success message, once per
// order id, and the order it names is the one granted.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Reward;
struct PBIAPOrder;
class DataSysUser;

class IAPMgr {
public:
    // One store product.
    struct PurchaseItemInfo {
        int32_t id = 0;
        std::string productId;
        std::string itemName;
        std::vector<std::shared_ptr<Reward>> items;
        float itemPrice = 0.0f;
        bool bOnlyDiamond = false;
        bool bOnlyOnce = false;
        std::string priceString;
        std::string iconResName;
        bool bTimeLimit = false;
        bool bNewbie = false;
        std::string localizedCurrency;
        float localizedPrice = 0.0f;
    };

    // A consumable sold for diamonds: count items for price diamonds.
    struct ItemCostDiamond {
        int32_t type = 0;
        int32_t count = 0;
        int32_t price = 0;
    };
    enum ItemTypeCostDiamond {
        trainBook1 = 1,
        trainBook2 = 2,
        steminaDrink = 3,
        dice = 4,
        remoteDice = 5,
        saveTimeCard = 6,
        skipAdTicket = 7
    };

    IAPMgr() = default;

    // Once: the price lists, the catalogue, then the store's local prices.
    void Initialize();
    bool Initialized() const { return !items.empty(); }
    void Update() {}

    // Null outside the list.
    const ItemCostDiamond* GetMoneyItem(int32_t idx) const;
    const ItemCostDiamond* GetItemCostDiamond(int32_t type) const;
    std::shared_ptr<PurchaseItemInfo> GetPurchaseItemById(const std::string& productId) const;
    std::shared_ptr<PurchaseItemInfo> GetPurchaseInfo(const std::string& productId) const {
        return GetPurchaseItemById(productId);
    }
    std::shared_ptr<PurchaseItemInfo> GetPurchaseItemByItemId(int32_t id) const;
    std::shared_ptr<PurchaseItemInfo> GetPurchaseItemByName(const std::string& name) const;
    std::vector<std::string> GetProductItemPriceString() const;
    std::vector<std::string> GetProductItemNames() const;
    std::vector<int32_t> GetProductItemDiamondCounts() const;

    // Starts a purchase: the order is kept in the player file and sent to the store.
    void Buy(const std::string& productId);
    void QueryGoogleSKU();
    void RefreshItemPrice(const std::vector<std::string>& productList, const std::vector<std::string>& priceList,
                          const std::vector<std::string>& currencyList, const std::vector<std::string>& amoutList);

    // The platform side's messages of a purchase.
    void OnPurchaseValidateSuccessFromJava(const std::string& orderId, const std::string& orderNo,
                                           const std::string& goodsId, const std::string& extraParams = "");
    void OnPurchaseValidateFailedFromJava(const std::string& orderId, const std::string& orderNo,
                                          const std::string& errorMessage);
    void OnGooglePurchaseSuccessFromJava(const std::string& orderId, const std::string& signature,
                                         const std::string& originalJson, bool bSandbox);
    // Grants the order `orderId` when it names `goodsId` and was not granted before; false otherwise.
    bool OnPurchaseValidateSuccess(const std::string& orderId, const std::string& orderNo, const std::string& goodsId);
    // The grant of one product; `personId` is the person chosen for a crew product (0: none).
    void BuyPurchaseItemDone(const std::string& productId, int32_t personId = 0);
    static std::string GenUniOrderId();
    void PurhaseWithJava(const std::string& setProductOrderId, const std::string& setGoodsId,
                         const std::string& setOrderSubject, const std::string& setAmount,
                         const std::string& setSuggestCurrency, const std::string& setExtrasParams);
    void DoPurchase(const std::string& orderId) {}
    void OnPurchaseValidateSuccessSandbox() {}

    std::vector<std::shared_ptr<PurchaseItemInfo>> items;
    std::vector<ItemCostDiamond> itemsCostDiamonds;
    std::vector<ItemCostDiamond> moneyItemsCostDiamonds;
    // The last purchase started; cleared by its grant.
    std::shared_ptr<PurchaseItemInfo> currentProduct2Buy;

    // Purchases granted this run (the run report).
    int grantsThisRun = 0;

private:
    void BuildCatalogue();
};
