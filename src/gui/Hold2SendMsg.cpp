/*
 * Turns a press or release into one message carrying the state as its bool and the template's
 * number as its int.
 */
#include "gui/Hold2SendMsg.h"

#include "gui/MsgSender.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

Hold2SendMsg::Hold2SendMsg() {
    ExposeOperation("OnPress", [this](const engine::Variant& v) { OnPress(v.AsBool()); });
}

void Hold2SendMsg::ReadProps(const engine::PropertyBag& p) {
    msgName = p.GetString("msgName", msgName);
    msgData = p.GetInt("msgData", msgData);
}

void Hold2SendMsg::OnPress(bool pressed) {
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_bool = pressed;
    msg->_int = msgData;
    MsgSender::Send(std::move(msg));
    // Passing true informs the guide on both press and release, even when none is running.
    MsgSender::CheckGuide(gameObject()->name(), true);
}
