#pragma once
// The online services the rules and the saves call: the game server's currency records
// and save uploads, the platform bridge, rewarded adverts, the store's catalogue and the
// login channel. The game installs the set that reaches them; the defaults reach nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class OnlineHooks {
public:
    virtual ~OnlineHooks() = default;

    // The game server.
    virtual void AddDiamond(int32_t count, int32_t wayId) {}
    virtual void Diamond2Money(int32_t count, int32_t debt) {}
    virtual void UseMoneyAndDiamond(int32_t money, int32_t diamond) {}
    virtual void SaveOnCloud(const std::string& openId, const std::string& bin1, const std::string& bin2,
                             const std::string& bin3) {}
    virtual void SendSaveFile(const std::string& bin1, const std::string& bin2, const std::string& bin3) {}

    // A message to the platform side through the bridge.
    virtual void SendToPlatform(const std::string& function, const std::map<std::string, std::string>& fields) {}
    // A rewarded advert for the placement, when the advert service runs.
    virtual void TryShowRewardAd(const std::string& placement) {}

    // The store's product of a purchase item, when the store knows the item.
    virtual std::optional<std::string> ProductIdOfItem(int32_t itemId) { return std::nullopt; }
    // The product buys diamonds only.
    virtual bool IsDiamondOnlyProduct(const std::string& productId) { return false; }
    // What `count` items of a type cost in diamonds, when the store prices the type.
    struct DiamondPrice {
        int32_t count = 0;
        int32_t price = 0;
    };
    virtual std::optional<DiamondPrice> ItemCostDiamond(int32_t type) { return std::nullopt; }

    // The login channel and its user id.
    virtual int32_t CurrentChannel() { return 0; }
    virtual std::string UserId3rdParty() { return "0"; }
};
