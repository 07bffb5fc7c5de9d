/*
 * Shows one shop entry and passes a click on it to the campaign frame. The wrapper calls Init with
 * the entry's position in the frame's item list; Init fills the widgets found by ReadProps and
 * remembers the position, which OnClick later gives to BuyShopItem. Reward type 19 is drawn as a
 * person, every other type as an icon with an amount. Init must have succeeded once before a click
 * does anything.
 */
#include "screens/activity/Commersial2ShopItem.h"

#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/UIUtil.h"
#include "model/UserLookup.h"
#include "screens/activity/Commersial2Frame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
void Shown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

Commersial2ShopItem::Commersial2ShopItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void Commersial2ShopItem::ReadProps(const engine::PropertyBag& p) {
    sp_ticket = p.Get<engine::UISprite>("sp_ticket");
    lb_price = p.Get<engine::UILabel>("lb_price");
    sp_type = p.Get<engine::UISprite>("sp_type");
    lb_count = p.Get<engine::UILabel>("lb_count");
    sp_avatar = p.Get<engine::UISprite>("sp_avatar");
    sp_bg = p.Get<engine::UISprite>("sp_bg");
    sp_employed = p.GetObject("sp_employed");
}

// Without a frame or user, or with a position beyond the list, it returns before touching
// anything, so an earlier binding and its picture stay.
void Commersial2ShopItem::Init(int32_t i) {
    Commersial2Frame* f = Commersial2Frame::Instance;
    auto user = UserLookup::Current();
    if (!f || !user || i < 0 || i >= static_cast<int32_t>(f->items.size())) return;
    idx = i;
    const PurchasableItem& item = f->items[static_cast<size_t>(i)];
    if (engine::UISprite* s = sp_ticket.Get())
        s->spriteName = "commersialTicket" + std::to_string(Commersial2Frame::TicketSurfix());
    if (engine::UILabel* l = lb_price.Get()) l->SetText(std::to_string(item.price));
    bool employed = false;
    // For type 19 rewardCount is a person's id, not an amount. Both branches set all three
    // widgets' visibility, because the same entry is bound again on each refresh and may have
    // shown the other kind.
    if (item.rewardType == 19) {
        Shown(sp_type.Get(), false);
        Shown(lb_count.Get(), false);
        Shown(sp_avatar.Get(), true);
        auto person = GameDesignHolder::Current().GetPeopleConfig(item.rewardCount);
        if (engine::UISprite* a = sp_avatar.Get()) {
            a->spriteName = person ? person->SpriteName() : std::string();
            // The avatar's message sender carries the person's id.
            if (auto* sender = a->gameObject()->GetComponent<QuickIntMsgItem>()) sender->msgData = item.rewardCount;
        }
        if (engine::UISprite* bg = sp_bg.Get(); bg && person) {
            const auto c = person->QualityColor();
            bg->color = engine::Color(c.r, c.g, c.b, c.a);
        }
        employed = user->IsEmployeeAlreadyRecruited(item.rewardCount);
    } else {
        Shown(sp_avatar.Get(), false);
        Shown(sp_type.Get(), true);
        Shown(lb_count.Get(), true);
        if (engine::UISprite* s = sp_type.Get()) s->spriteName = UIUtil::GetRewardSpriteName(item.rewardType, false);
        if (engine::UILabel* l = lb_count.Get()) l->SetText(std::string("X").append(std::to_string(item.rewardCount)));
    }
    // The employed mark and the price exclude each other; for goods employed stays false, so the
    // price shows.
    if (engine::GameObject* g = sp_employed.Get()) g->SetActive(employed);
    Shown(lb_price.Get(), !employed);
}

void Commersial2ShopItem::OnClick() {
    // idx is -1 until the first successful Init.
    if (Commersial2Frame* f = Commersial2Frame::Instance; f && idx >= 0) f->BuyShopItem(idx);
}
