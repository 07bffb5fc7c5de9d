/*
 * Presents a flight event as a choice or as a result, and turns the answer into one callback. Each
 * Initialized overload shows its button group, stores its callbacks and hands over to Begin, which
 * sets the state, fills the labels and enables Update. The buttons and the countdown all end in
 * Answer, which closes the dialog before the callback runs. Awake has to come first, since it
 * finds the labels and groups that the other methods write to.
 */
#include "gui/flightEventWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "model/ModelContext.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/UserLookup.h"
#include "gui/widgets/priceInfo.h"
#include "gui/ViewParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

#include <cmath>

namespace {
// Gives null when the child or its component is absent; the label writes then do nothing, so a
// template may leave parts out.
template <class C>
C* Part(engine::GameObject* root, const char* name) {
    engine::GameObject* go = root->FindInChildren(name);
    return go ? go->GetComponent<C>() : nullptr;
}
std::string T(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
void SetLabel(engine::UILabel* l, const std::string& text) {
    if (l) l->SetText(text);
}
void Show(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}
}  // namespace

flightEventWrapper::flightEventWrapper() {
    ExposeOperation("OnDiamond", [this](const engine::Variant&) { OnDiamond(); });
    ExposeOperation("OnCrew", [this](const engine::Variant&) { OnCrew(); });
    ExposeOperation("OnResult", [this](const engine::Variant&) { OnResult(); });
}

void flightEventWrapper::ReadProps(const engine::PropertyBag& p) {
    countDownDuration = p.GetFloat("countDownDuration", countDownDuration);
}

void flightEventWrapper::Awake() {
    engine::GameObject* root = gameObject();
    viewparts::LocalizeLabels(root);
    lb_Caption = Part<engine::UILabel>(root, "lb_Caption");
    lb_Message = Part<engine::UILabel>(root, "lb_Message");
    lb_byMana = Part<engine::UILabel>(root, "lb_byMana");
    lb_byCrew = Part<engine::UILabel>(root, "lb_byCrew");
    lb_acknowledge = Part<engine::UILabel>(root, "lb_acknowledge");
    twoButtonGroup = root->FindInChildren("twoButtonGroup");
    oneButtonGroup = root->FindInChildren("oneButtonGroup");
    price_mana = Part<priceInfo>(root, "price_mana");
    lb_timeLeft = Part<engine::UILabel>(root, "lb_timeLeft");
}

// The button group follows the overload, but the countdown follows `result`, so this form needs a
// result of 0 or less to count down.
void flightEventWrapper::Initialized(const PBFlight* f, int32_t cat, int32_t result, Callback onDiamond,
                                     Callback onCrew) {
    Show(twoButtonGroup, true);
    Show(oneButtonGroup, false);
    proccessDiamond = std::move(onDiamond);
    proccessCrew = std::move(onCrew);
    Begin(f, cat, result);
}

void flightEventWrapper::Initialized(const PBFlight* f, int32_t cat, int32_t result, Callback onResult) {
    Show(oneButtonGroup, true);
    Show(twoButtonGroup, false);
    processResult = std::move(onResult);
    Begin(f, cat, result);
}

// The state is set before FillTexts reads it, and bInitialized comes last so that Update starts on
// a filled dialog.
void flightEventWrapper::Begin(const PBFlight* f, int32_t cat, int32_t result) {
    category = cat;
    resultType = result;
    bCountingDown = result <= 0;
    bResult = result > 0;
    countDownTime = countDownDuration;
    flight = f;
    FillTexts();
    // The flight is read for its names only; the dialog keeps no pointer into the company.
    flight = nullptr;
    bInitialized = true;
}

void flightEventWrapper::FillTexts() {
    // Only category 1 has texts; for others the message is cleared and the remaining labels stay
    // as they are.
    if (category != 1) {
        SetLabel(lb_Message, "");
        return;
    }
    const std::string color = GameConfig::commonTextColorCode;
    SetLabel(lb_Caption, T("flightEvent_title"));
    auto ds_user = UserLookup::Current();
    if (bResult) {
        if (resultType == 2) {
            // Stays 0 when the flight, the user data or the route is missing, and the label then
            // shows that 0.
            int32_t repair = 0;
            if (flight && ds_user)
                if (auto r = ds_user->GetRoute(flight->routeType)) repair = r->GetAirPlaneRepairTime();
            SetLabel(lb_Message, color + T("flightEvent_crewDone"));
            SetLabel(lb_timeLeft, ModelContext::Format(T("flightEvent_repairTime"), {std::to_string(repair)}));
        } else {
            SetLabel(lb_Message, color + T("flightEvent_manaDone"));
            SetLabel(lb_timeLeft, T("flightEvent_resultLine"));
        }
        SetLabel(lb_acknowledge, T("flightEvent_ok"));
        return;
    }
    std::string routeName, flightName;
    if (flight) {
        flightName = flight->name.str();
        if (ds_user)
            if (auto r = ds_user->GetRoute(flight->routeType)) routeName = r->Name();
    }
    SetLabel(lb_Message,
             color + routeName + T("flightEvent_choice") + flightName + GameConfig::highLightColorCode +
                 T("flightEvent_prompt"));
    SetLabel(lb_byMana, T("flightEvent_byMana"));
    SetLabel(lb_byCrew, T("flightEvent_byCrew"));
    if (price_mana) price_mana->SetTextAside(1, 1, true);
    SetLabel(lb_timeLeft, std::to_string(static_cast<int>(std::floor(countDownTime))));
}

void flightEventWrapper::Update() {
    if (!bInitialized || !bCountingDown || bClosing) return;
    countDownTime -= engine::Time::deltaTime;
    // Floor shows whole seconds, so 9.98 reads as 9; the clamp keeps a last step to -0.01 from
    // reading as -1.
    SetLabel(lb_timeLeft, std::to_string(static_cast<int>(std::floor(std::max(0.0f, countDownTime)))));
    // Running out of time takes the same path as the crew button.
    if (countDownTime <= 0.0f) OnCrew();
}

// `cb` refers to one of the three callback members, so it is moved to a local before they are
// cleared. Setting bClosing first turns a second answer into a no-op. After closeOp only the local
// is used, so the callback does not depend on the closed dialog's members. An empty callback still
// closes the dialog.
void flightEventWrapper::Answer(Callback& cb) {
    if (bClosing) return;
    bClosing = true;
    bCountingDown = false;
    Callback callback = std::move(cb);
    proccessDiamond = proccessCrew = processResult = nullptr;
    if (closeOp) closeOp();
    if (callback) callback();
}
