#include "screens/main/RewardItemInList.h"

#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

RewardItemInList::RewardItemInList() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void RewardItemInList::ReadProps(const engine::PropertyBag& p) {
    sp_icon = p.Get<engine::UISprite>("sp_icon");
    lb_name = p.Get<engine::UILabel>("lb_name");
    lb_count = p.Get<engine::UILabel>("lb_count");
    msgName = p.GetString("msgName", msgName);
}

void RewardItemInList::Init(int32_t type, int32_t count) {
    itemId = type;
    if (engine::UILabel* l = lb_count.Get()) l->SetText(std::to_string(count));
    engine::UISprite* s = sp_icon.Get();
    if (!s) return;
    // The catalogue's currencies have icons of their own.
    s->spriteName = type == 2 ? "diamond" : type == 1 ? "money" : UIUtil::GetRewardSpriteName(type, false);
}

void RewardItemInList::OnClick() {
    if (msgName.size() <= 1) return;
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_int = itemId;
    MsgSender::Send(std::move(msg));
}
