/*
 * Fills one reward entry from a type and a count, and turns a tap into a message carrying that
 * type. ReadProps supplies the widgets and the message name, Init sets what is shown and remembers
 * the type, and OnClick sends it.
 */
#include "screens/main/RewardItemInList.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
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
    // The present name is passed as the default for a missing property.
    msgName = p.GetString("msgName", msgName);
}

// Type 1 with count 500 shows the "money" icon and "500" and leaves the name label as it was; only
// the special types below write a name.
void RewardItemInList::Init(int32_t type, int32_t count) {
    itemId = type;
    engine::UILabel* countLabel = lb_count.Get();
    if (countLabel) countLabel->SetText(std::to_string(count));
    engine::UISprite* s = sp_icon.Get();
    // The catalogue's currencies have icons of their own.
    if (s) s->spriteName = type == 2 ? "diamond" : type == 1 ? "money" : UIUtil::GetRewardSpriteName(type, false);
    engine::UILabel* nameLabel = lb_name.Get();
    if (type == kCrewMember) {
        // A crew member's count is the person's id: the entry shows who it is, with no count.
        if (countLabel) countLabel->SetText("");
        // If the id is unknown, the icon chosen above stays and the name falls back to a general
        // text.
        if (auto person = GameDesignHolder::Current().GetPeopleConfig(count)) {
            if (s) s->spriteName = person->SpriteName();
            if (nameLabel) nameLabel->SetText(person->Name());
        } else if (nameLabel) {
            nameLabel->SetText(StringResMgr::Current().GetMutiText("rewardName_19"));
        }
    } else if ((type == kVip || type == kNoAdverts) && nameLabel) {
        nameLabel->SetText(StringResMgr::Current().GetMutiText("rewardName_" + std::to_string(type)));
    }
}

void RewardItemInList::OnClick() {
    // A name of one character or none counts as no message, so the tap does nothing.
    if (msgName.size() <= 1) return;
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_int = itemId;
    MsgSender::Send(std::move(msg));
}
