/*
 * Shows one shop item of a sponsor campaign and buys it when clicked. Init stores the item, the
 * view and the campaign number, then draws either goods with a count or a crew member with an
 * avatar. OnClick hands copies of these to the shop, whose callback asks the view to refresh, so
 * Init has to run before a click.
 */
#include "screens/activity/commersialRewardItem.h"

#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/UIUtil.h"
#include "model/CommersialInfo.h"
#include "model/UserLookup.h"
#include "online/AnalyticsUtil.h"
#include "screens/activity/Commersial1Frame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

commersialRewardItem::commersialRewardItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void commersialRewardItem::ReadProps(const engine::PropertyBag& p) {
    sp_ticket = p.Get<engine::UISprite>("sp_ticket");
    lb_cost = p.Get<engine::UILabel>("lb_cost");
    sp_type = p.Get<engine::UISprite>("sp_type");
    sp_avatar = p.Get<engine::UISprite>("sp_avatar");
    sp_bg = p.Get<engine::UISprite>("sp_bg");
    employedGo = p.GetObject("employedGo");
    lb_count = p.Get<engine::UILabel>("lb_count");
}

namespace {
// Accepts null, so a handle's Get() can be passed in directly.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
int32_t CampaignTicketSurfix(int32_t type) {
    if (type == 1) return Commersial1Frame::TicketSurfix();
    // The second campaign's number has no replacement of 0.
    auto user = UserLookup::Current();
    // Any type other than 1 reads the second campaign. A subType of 6 gives 6 % 4 = 2 and so the
    // sprite "commersialTicket2"; a subType of 4, or no campaign, gives 0.
    auto info = user ? user->GetCommersialByCategory(2) : nullptr;
    return info ? info->subType % 4 : 0;
}
}  // namespace

void commersialRewardItem::Init(const PurchasableItem& item, engine::Component* view, int32_t type) {
    myInfo = item;
    wrapper = view;
    wrapperType = type;
    if (engine::UISprite* t = sp_ticket.Get())
        t->spriteName = "commersialTicket" + std::to_string(CampaignTicketSurfix(type));
    if (engine::UILabel* c = lb_cost.Get()) c->SetText(std::to_string(item.price));
    // Reward type 19 is a crew member, and rewardCount is then the person's id instead of an
    // amount.
    if (item.rewardType != 19) {
        Show(sp_type.Get(), true);
        if (engine::UISprite* s = sp_type.Get()) s->spriteName = UIUtil::GetRewardSpriteName(item.rewardType, false);
        Show(sp_avatar.Get(), false);
        if (engine::GameObject* e = employedGo.Get()) e->SetActive(false);
        Show(lb_count.Get(), true);
        if (engine::UILabel* n = lb_count.Get()) n->SetText(std::string("X").append(std::to_string(item.rewardCount)));
        return;
    }
    Show(sp_type.Get(), false);
    Show(lb_count.Get(), false);
    Show(sp_avatar.Get(), true);
    auto person = GameDesignHolder::Current().GetPeopleConfig(item.rewardCount);
    if (engine::UISprite* a = sp_avatar.Get()) {
        // Without a config the sprite name is built from the id, such as "staff_12" for id 12.
        a->spriteName = person ? person->SpriteName() : "staff_" + std::to_string(item.rewardCount);
        // The avatar's own click message carries the person's id.
        if (auto* send = a->gameObject()->GetComponent<QuickIntMsgItem>()) send->msgData = item.rewardCount;
    }
    // An unknown person leaves the background in its present colour.
    if (engine::UISprite* bg = sp_bg.Get(); bg && person) {
        const GameConfig::RGBA q = person->QualityColor();
        bg->color = engine::Color(q.r, q.g, q.b, q.a);
    }
    auto user = UserLookup::Current();
    const bool employed = user && user->IsEmployeeAlreadyRecruited(item.rewardCount);
    if (engine::GameObject* e = employedGo.Get()) e->SetActive(employed);
    // A crew member who is already employed shows the employed mark in place of the price.
    Show(lb_cost.Get(), !employed);
}

void commersialRewardItem::OnClick() {
    // The callback gets a handle and copies instead of `this`, because refreshing the shop may
    // remove this item before or while the callback runs.
    engine::Handle<engine::Component> view = wrapper;
    const PurchasableItem item = myInfo;
    const bool crew = item.rewardType == 19;
    const int32_t category = wrapperType == 2 ? 2 : 1;
    Commersial1Frame::BuyShopItem(category, item, [view, crew, category, item] {
        // The event is logged for the second campaign alone, and even if the view has closed. For
        // a crew member it carries the person's id, for other goods the reward type.
        if (category == 2)
            AnalyticsUtil::LogEvent(
                "getCommersialReward",
                {{"rewardType", std::to_string(item.rewardType == 19 ? item.rewardCount : item.rewardType)}});
        engine::Component* v = view.Get();
        if (!v) return;
        // A new crew member changes who counts as employed, so the rewards are redrawn too; for
        // other goods the ticket refresh is enough.
        if (crew) v->gameObject()->SendMessage("RefreshRewards");
        v->gameObject()->SendMessage("RefreshTicket");
    });
}
