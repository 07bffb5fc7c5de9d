/*
 * Fills one row of the level preview and turns a tap on it into a message carrying the row's
 * number. Init stores the done state, but the mark changes only when Check2ShowDone runs.
 */
#include "screens/operations/LevelConditionItem.h"

#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "screens/operations/ViewFind.h"

#include "engine/ui/PropertyBag.h"

LevelConditionItem::LevelConditionItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
    ExposeOperation("Check2ShowDone", [this](const engine::Variant&) { Check2ShowDone(); });
}

void LevelConditionItem::ReadProps(const engine::PropertyBag& p) {
    // The current name serves as the default, so a missing property leaves it unchanged.
    clickMsgName = p.GetString("clickMsgName", clickMsgName);
}

void LevelConditionItem::Awake() {
    lb_text = ViewFind::Get<engine::UILabel>(gameObject(), "lb_text");
    lb_go = ViewFind::Get<engine::UILabel>(gameObject(), "lb_go");
    sp_bg = gameObject()->GetComponent<engine::UISprite>();
    sp_done = ViewFind::Obj(gameObject(), "sp_done");
}

void LevelConditionItem::Init(const std::string& str, const std::string& go, int32_t data, bool done) {
    ViewFind::SetText(lb_text.Get(), str);
    ViewFind::SetText(lb_go.Get(), go);
    param = data;
    bDone = done;
}

void LevelConditionItem::OnClick() {
    // A row not yet filled has param 0 and sends nothing, and neither does one without a message
    // name.
    if (param <= 0 || clickMsgName.empty()) return;
    auto msg = std::make_shared<QuickParamMsg>(clickMsgName);
    msg->_int = param;
    MsgSender::Send(std::move(msg));
}

void LevelConditionItem::Check2ShowDone() { ViewFind::Show(sp_done, bDone); }
