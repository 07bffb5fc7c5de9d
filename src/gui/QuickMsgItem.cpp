/*
 * Sends a message without data on click. The guide is informed first if the template allows it,
 * and the frame manager is told last that a button click is being handled.
 */
#include "gui/QuickMsgItem.h"

#include "gui/MsgSender.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

QuickMsgItem::QuickMsgItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void QuickMsgItem::ReadProps(const engine::PropertyBag& p) {
    msgname = p.GetString("msgname", msgname);
    bCheckNBGuide = p.GetBool("bCheckNBGuide", bCheckNBGuide);
}

void QuickMsgItem::OnClick() {
    if (bCheckNBGuide) MsgSender::CheckGuide(gameObject()->name(), false);
    MsgSender::Send(std::make_shared<QuickParamMsg>(msgname));
    MsgSender::PlayClick();
    MsgSender::MarkButtonClicked();
}
