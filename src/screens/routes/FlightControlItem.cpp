/*
 * Draws a flight's take-off time with an on/off switch and reports each toggle. Initialize copies
 * the flight's bActivated into the entry; a click flips only that copy, redraws and sends the
 * flight index, leaving the PBFlight itself unchanged. Refresh also loads rtCfg, without which a
 * click does nothing.
 */
#include "screens/routes/FlightControlItem.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/ModelContext.h"
#include "model/PBFlight.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "gui/ViewParts.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"

namespace {
int32_t CompanyLevel() {
    auto user = UserLookup::Current();
    // Without a user or company the level is 0, so any requirement above 0 counts as unmet.
    return user && user->viewUser && user->viewUser->myCompany ? user->Company().currentLevel : 0;
}
}  // namespace

FlightControlItem::FlightControlItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { ClickOnEnableBtn(); });
}

void FlightControlItem::ReadProps(const engine::PropertyBag& p) {
    // The index comes from the properties and Initialize does not set it. It picks the required
    // level and identifies the flight in the message, so it has to match the flight passed in.
    flightIdx = p.GetInt("flightIdx", flightIdx);
    ts_activated = p.Get<engine::TweenScale>("ts_activated");
}

void FlightControlItem::Initialize(std::shared_ptr<PBFlight> flight) {
    myFlight = std::move(flight);
    bActivated = myFlight && myFlight->bActivated;
    Refresh();
}

void FlightControlItem::Refresh() {
    if (!myFlight) return;
    rtCfg = GameDesignHolder::Current().GetRouteConfig(myFlight->routeType);
    if (!rtCfg) return;
    const StringResMgr& s = StringResMgr::Current();
    viewparts::SetLabel(gameObject(), "lb_btn_text", s.GetMutiText(bActivated ? "closeFlight" : "openFlight"));
    std::string text = myFlight->GetTakeOffTime();
    const int32_t required = rtCfg->GetNewFlightRequiredMainLv(flightIdx);
    const int32_t level = CompanyLevel();
    // Below the required level the time stays visible with a note after it: required 6 at level 4
    // adds both numbers, while level 6 adds nothing.
    if (level < required)
        text += "   " +
            ModelContext::Format(s.GetMutiText("needLevelS"), {std::to_string(required), std::to_string(level)});
    viewparts::SetLabel(gameObject(), "lb_text", text);
    viewparts::Show(gameObject(), "activatedSign", bActivated);
    if (engine::TweenScale* pop = ts_activated.Get(); pop && bActivated) {
        // Rewound first, so that the pop plays from its start on every Refresh with the switch on.
        pop->ResetToBeginning();
        pop->PlayForward();
    }
}

void FlightControlItem::ClickOnEnableBtn() {
    if (!rtCfg) return;
    const int32_t required = rtCfg->GetNewFlightRequiredMainLv(flightIdx);
    const int32_t level = CompanyLevel();
    // The same test guards switching off as well as on; a refused click leaves the working copy
    // alone.
    if (level < required) {
        UIUtil::ShowToast(ModelContext::Format(StringResMgr::Current().GetMutiText("needLevel"),
                                               {std::to_string(required), std::to_string(level)}));
        return;
    }
    MsgSender::CheckGuide(gameObject()->name(), false);
    bActivated = !bActivated;
    Refresh();
    // The child's name decides which extra guide check runs; fcbtn1 wins if both exist.
    if (viewparts::Child(gameObject(), "fcbtn1")) MsgSender::CheckGuide("fcbtn1", false);
    else if (viewparts::Child(gameObject(), "fcbtn2")) MsgSender::CheckGuide("fcbtn2", false);
    auto msg = std::make_shared<QuickParamMsg>("EnableFlightMsg");
    // The message carries the index but not the new state.
    msg->_int = flightIdx;
    MsgSender::Send(std::move(msg));
}
