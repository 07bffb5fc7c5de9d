/*
 * Shows one numbered reward with its price, count and icon, plus a mark once it has been received.
 * Both Init overloads bind the data first and then set the mark, which compares the stored number
 * with how many rewards the player has got.
 */
#include "screens/activity/commersialRewardItem4Used.h"

#include "gui/UIUtil.h"
#include "model/PurchasableItem.h"
#include "screens/activity/Commersial2Frame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void commersialRewardItem4Used::ReadProps(const engine::PropertyBag& p) {
    lb_price = p.Get<engine::UILabel>("lb_price");
    lb_count = p.Get<engine::UILabel>("lb_count");
    sp_icon = p.Get<engine::UISprite>("sp_icon");
    sp_got = p.GetObject("sp_got");
}

void commersialRewardItem4Used::Bind(const PurchasableItem& info, int32_t number) {
    idx = number;
    if (engine::UILabel* l = lb_price.Get()) l->SetText(std::to_string(info.price));
    if (engine::UILabel* l = lb_count.Get()) l->SetText(std::string("X").append(std::to_string(info.rewardCount)));
    if (engine::UISprite* s = sp_icon.Get()) {
        s->spriteName = UIUtil::GetRewardSpriteName(info.rewardType, false);
        // The icon is set to a square of iconDimension after the sprite is chosen.
        s->SetDimensions(iconDimension, iconDimension);
    }
}

// The unnamed pointer is not used; its type just picks the overload for the campaign.
void commersialRewardItem4Used::Init(const PurchasableItem& info, int32_t number, Commersial2Wrapper*) {
    Bind(info, number);
    RefreshGetReward(Commersial2Frame::LotteryTicketRewardGot());
}

void commersialRewardItem4Used::Init(const PurchasableItem& info, int32_t number, Commersial1Wrapper*) {
    Bind(info, number);
    // Zero rewards got keeps the mark hidden for numbers from 1 upwards.
    RefreshGetReward(0);
}

void commersialRewardItem4Used::RefreshGetReward(int32_t rewardsGot) {
    // Needs idx from Bind. With 3 rewards got, numbers 1 to 3 show the mark and number 4 does not.
    if (engine::GameObject* g = sp_got.Get()) g->SetActive(rewardsGot >= idx);
}
