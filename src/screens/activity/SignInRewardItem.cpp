/*
 * Draws one sign-in day and turns a tap into a "ClickReward" message. Init has to run before a tap
 * can count, because it stores the day and the two flags that OnClick checks. The item grants
 * nothing itself: the message carries the day, and SignInFrame's handler starts the claim.
 */
#include "screens/activity/SignInRewardItem.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/LocalizationLabels.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/Reward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

SignInRewardItem::SignInRewardItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void SignInRewardItem::ReadProps(const engine::PropertyBag& p) {
    sp_avaialble = p.Get<engine::UISprite>("sp_avaialble");
    sp_icon = p.Get<engine::UISprite>("sp_icon");
    lb_count = p.Get<engine::UILabel>("lb_count");
    lb_day = p.Get<engine::UILabel>("lb_day");
    sp_got = p.GetObject("sp_got");
    ts_day = p.Get<engine::UITweener>("ts_day");
}

void SignInRewardItem::Init(int32_t d, bool received, bool available, const Reward& reward) {
    day = d;
    bReceived = received;
    bAvailable = available;
    if (engine::GameObject* g = sp_got.Get()) g->SetActive(received);
    // Days are stored from 0 and shown from 1, so d = 6 is shown as 7.
    if (engine::UILabel* l = lb_day.Get()) l->SetText(LocalizationLabels::Format("signInDay", std::to_string(d + 1)));
    engine::UITweener* shake = ts_day.Get();
    // An unavailable day turns grey and its tween stops; an available, untaken one gets the bar
    // colour and a playing tween. An available day already taken matches neither branch and keeps
    // the colour and tween state it had.
    if (!available) {
        if (engine::UISprite* bg = sp_avaialble.Get()) bg->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        if (shake) shake->SetEnabled(false);
    } else if (!received) {
        const auto& c = GameConfig::barBgColorDark;
        if (engine::UISprite* bg = sp_avaialble.Get()) bg->color = engine::Color(c.r, c.g, c.b, c.a);
        if (shake) shake->Play(true);
    }
    if (engine::UILabel* c = lb_count.Get()) c->SetText(std::string("X").append(std::to_string(reward.rewardCount)));
    if (reward.rewardType < 10) {
        if (engine::UISprite* i = sp_icon.Get()) i->spriteName = UIUtil::GetRewardSpriteName(reward.rewardType, true);
    } else if (reward.rewardType == 19) {
        // Here rewardCount is a person's id, so the "X" text set above would show that id as an
        // amount; it is replaced by two localised strings.
        auto person = GameDesignHolder::Current().GetPeopleConfig(reward.rewardCount);
        if (person) {
            if (engine::UISprite* i = sp_icon.Get()) i->spriteName = person->SpriteName();
            const StringResMgr& s = StringResMgr::Current();
            if (engine::UILabel* c = lb_count.Get())
                c->SetText(s.GetMutiText("quality_2") + " " + s.GetMutiText("objName_220301"));
        }
    }
}

void SignInRewardItem::OnClick() {
    if (bReceived || !bAvailable) return;
    auto msg = std::make_shared<QuickParamMsg>("ClickReward");
    msg->_int = day;
    MsgSender::Send(msg);
    // Set at once, without waiting for the next Init, so a second tap returns at the check above.
    bReceived = true;
    if (engine::GameObject* g = sp_got.Get()) g->SetActive(true);
}
