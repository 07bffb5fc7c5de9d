/*
 * Turns a click into a message through the label on its own object, which doubles as the switch.
 */
#include "screens/activity/QueryAnswerItem.h"

#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

QueryAnswerItem::QueryAnswerItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void QueryAnswerItem::ReadProps(const engine::PropertyBag& p) { answerId = p.GetInt("answerId", answerId); }

void QueryAnswerItem::OnClick() {
    auto* label = gameObject()->GetComponent<engine::UILabel>();
    // An entry without a label or with empty text sends nothing, so unused answer slots ignore
    // clicks.
    if (!label || label->text().empty()) return;
    auto msg = std::make_shared<QuickParamMsg>("selectAnswer");
    msg->_int = answerId;
    MsgSender::Send(msg);
}
