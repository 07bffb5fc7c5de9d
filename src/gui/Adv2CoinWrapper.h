#pragma once
// The advert-offer dialog for cash, and the shape of its family: the confirm
// button stays grey until an advert can be played (or the player bought advert
// skipping or holds a skip ticket), and a confirm before that keeps the dialog
// with a toast. The same view serves the diamonds-for-cash exchange, whose
// template marks it as an exchange: an exchange plays no advert and confirms at once.
#include "gui/GameDialogWrapper.h"

#include <cstdint>
#include <string>

class priceInfo;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class Adv2CoinWrapper : public GameDialogWrapper {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;

    void Initialized(const std::string& message, const std::string& caption, int32_t coin,
                     const std::string& strConfirm, const std::string& strCancel, Callback onConfirm,
                     Callback onCancel);

    // Catches every touch behind the dialog: a screen-wide collider on the root, its panel at depth 100 or above.
    void AddCollider();

    // Whether the player can watch an advert or skip one now.
    static bool AdvertCanBePlayed();

    engine::UILabel* lb_Caption = nullptr;
    engine::UILabel* lb_Message = nullptr;
    engine::UILabel* lb_Confirm = nullptr;
    engine::UISprite* sp_Confirm = nullptr;
    engine::UILabel* lb_Cancel = nullptr;
    engine::UILabel* lb_price = nullptr;
    priceInfo* price_coin = nullptr;
    bool bAdLoaed = false;
    // The template serves the diamonds-for-cash exchange.
    bool bExchange = false;

protected:
    // The advert the confirm plays, or empty when confirm needs none.
    virtual std::string Placement() const { return bExchange ? std::string() : "getMoney"; }
    void Fill(const std::string& caption, const std::string& msg, const std::string& coin,
              const std::string& strConfirm, const std::string& strCancel, const std::string& strThird,
              Callback onConfirm, Callback onCancel, Callback onThird);
    // Blue once an advert can be played; members that test no advert are never greyed.
    void CheckAdvertReady();
    void Press(Callback& cb) override;
};
