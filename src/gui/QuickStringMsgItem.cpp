/*
 * Turns a click into a message carrying a fixed string, with both the message name and the string
 * read from the template.
 */
#include "gui/QuickStringMsgItem.h"

#include "gui/MsgSender.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

QuickStringMsgItem::QuickStringMsgItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void QuickStringMsgItem::ReadProps(const engine::PropertyBag& p) {
    msgname = p.GetString("msgname", msgname);
    msgData = p.GetString("msgData", msgData);
}

void QuickStringMsgItem::OnClick() {
    // The guide is told of the click before the message is handed over for sending.
    MsgSender::CheckGuide(gameObject()->name(), true);
    auto msg = std::make_shared<QuickParamMsg>(msgname);
    msg->_string = msgData;
    MsgSender::Send(std::move(msg));
}
