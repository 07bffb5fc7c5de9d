/*
 * Shows one exchange offer and, when tapped, sends `BuyIAPItemMsg` with the offer's `type` as its
 * number, leaving the sale to the receiver.
 */
#include "screens/main/IAPItem.h"

#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

IAPItem::IAPItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void IAPItem::ReadProps(const engine::PropertyBag& p) {
    lb_caption = p.Get<engine::UILabel>("lb_caption");
    lb_coin = p.Get<engine::UILabel>("lb_coin");
    lb_mana = p.Get<engine::UILabel>("lb_mana");
    sp_icon = p.Get<engine::UISprite>("sp_icon");
    type = p.GetInt("type", type);
}

void IAPItem::Init(const GameDesignHolder::mana2Item& offer) {
    // Replaces the value read from the template; `OnClick` sends whichever was set last, so `Init`
    // must run before a tap can name this offer.
    type = offer.type;
    if (engine::UILabel* l = lb_coin.Get()) l->SetText(std::to_string(offer.coins));
    if (engine::UILabel* l = lb_mana.Get()) l->SetText(std::to_string(offer.mana));
    if (engine::UILabel* l = lb_caption.Get()) l->SetText(offer.caption);
    if (engine::UISprite* s = sp_icon.Get()) {
        // A category other than 1 or 3 keeps the sprite already set.
        if (offer.category == 3) s->spriteName = "power";
        else if (offer.category == 1) s->spriteName = "coin";
    }
}

void IAPItem::OnClick() {
    auto msg = std::make_shared<QuickParamMsg>("BuyIAPItemMsg");
    msg->_int = type;
    MsgSender::Send(std::move(msg));
}
