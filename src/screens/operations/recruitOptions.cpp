/*
 * Fills in the price on one recruitment button and opens or closes its hint bubble. Awake finds
 * the widgets that Start and the two exposed hint operations then use.
 */
#include "screens/operations/recruitOptions.h"

#include "gui/ViewRefs.h"
#include "design/GameConfig.h"
#include "model/UserLookup.h"
#include "screens/operations/ViewFind.h"

#include "engine/ui/PropertyBag.h"

recruitOptions::recruitOptions() {
    ExposeOperation("ShowHint", [this](const engine::Variant&) { ShowHint(); });
    ExposeOperation("HideHint", [this](const engine::Variant&) { HideHint(); });
}

void recruitOptions::ReadProps(const engine::PropertyBag& p) {
    // The current value is the fallback, so a template without this property keeps type 0 and
    // shows the user's own recruit price.
    recruitType = p.GetInt("recruitType", recruitType);
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
}

void recruitOptions::Awake() {
    price = ViewFind::Get<engine::UILabel>(gameObject(), "lb_price");
    hintGroup = ViewFind::Obj(gameObject(), "hintGroup");
    ViewFind::Show(hintGroup, false);
}

// The large diamond price and the money price; the small diamond price is the template's.
void recruitOptions::Start() {
    LocalizeLabels(lb_localizations);
    if (recruitType == 2) ViewFind::SetText(price.Get(), std::to_string(GameConfig::manaCost4Recruit));
    else if (recruitType == 0)
        if (auto user = UserLookup::Current()) ViewFind::SetText(price.Get(), std::to_string(user->GetRecruitPrice()));
}

void recruitOptions::ShowHint() {
    // This toggles: a second call closes the bubble again. Awake hides it, so the first call opens
    // it.
    if (auto* g = hintGroup.Get()) g->SetActive(!g->activeSelf());
}

void recruitOptions::HideHint() { ViewFind::Show(hintGroup, false); }
