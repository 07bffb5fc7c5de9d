/*
 * Shows one flight's name, take-off time, status and passenger count, and sends the flight's id on
 * a tap. Init stores the shared flight and draws it; calling Refresh later redraws from the same
 * object, picking up its changes.
 */
#include "screens/routes/FlightInfoItem.h"

#include "assets/StringResMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/PBFlight.h"
#include "screens/routes/FlightOffReason.h"
#include "gui/ViewParts.h"

#include "engine/ui/PropertyBag.h"

FlightInfoItem::FlightInfoItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void FlightInfoItem::ReadProps(const engine::PropertyBag& p) {
    clickMsgName = p.GetString("clickMsgName", clickMsgName);
}

void FlightInfoItem::Init(std::shared_ptr<PBFlight> f) {
    flight = std::move(f);
    Refresh();
}

void FlightInfoItem::Refresh() {
    if (!flight) return;
    const StringResMgr& s = StringResMgr::Current();
    viewparts::SetLabel(gameObject(), "label1", flight->name.str());
    viewparts::SetLabel(
        gameObject(), "label2",
        s.GetMutiText("takeOffTime") + " " + UIUtil::GetTimeString(flight->takeOffHour, flight->takeOffMinute));
    // For a cancelled flight this text can also carry the reason, worked out afresh from the route
    // at each Refresh.
    viewparts::SetLabel(gameObject(), "label3", FlightOffReason::StatusText(*flight));
    viewparts::SetLabel(gameObject(), "label4",
                        s.GetMutiText("passengerCount") + " " + std::to_string(flight->passengerOnBoard));
}

void FlightInfoItem::OnClick() {
    // An entry without a flight or a message name is display only, and a tap on it sends nothing.
    if (!flight || clickMsgName.empty()) return;
    auto msg = std::make_shared<QuickParamMsg>(clickMsgName);
    msg->_int = flight->id;
    MsgSender::Send(std::move(msg));
}
