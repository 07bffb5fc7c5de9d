/*
 * On click informs a running guide under the object's name, queues the message with its int, and
 * plays the sound last; both name and number come from the template.
 */
#include "gui/QuickIntMsgItem.h"

#include "gui/MsgSender.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

QuickIntMsgItem::QuickIntMsgItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void QuickIntMsgItem::ReadProps(const engine::PropertyBag& p) {
    msgname = p.GetString("msgname", msgname);
    msgData = p.GetInt("msgData", msgData);
}

void QuickIntMsgItem::OnClick() {
    MsgSender::CheckGuide(gameObject()->name(), false);
    auto msg = std::make_shared<QuickParamMsg>(msgname);
    msg->_int = msgData;
    MsgSender::Send(std::move(msg));
    MsgSender::PlayClick();
}
