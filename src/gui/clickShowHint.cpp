/*
 * Toggles a hint group found by path under this object. Awake must run before the operations can
 * act, because it looks up the group and its tween; with no group found, both operations do
 * nothing.
 */
#include "gui/clickShowHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"

clickShowHint::clickShowHint() {
    ExposeOperation("ShowHint", [this](const engine::Variant&) { ShowHint(); });
    ExposeOperation("HideHint", [this](const engine::Variant&) { HideHint(); });
}

void clickShowHint::ReadProps(const engine::PropertyBag& p) { hintPath = p.GetString("hintGroup", hintPath); }

void clickShowHint::Awake() {
    hintGroup = gameObject()->Find(hintPath);
    ts_hint = hintGroup ? hintGroup->GetComponent<engine::TweenScale>() : nullptr;
}

void clickShowHint::ShowHint() {
    if (!hintGroup) return;
    if (hintGroup->activeSelf()) {
        hintGroup->SetActive(false);
        return;
    }
    // Rewound before the group is activated, so it does not appear at the full size left from last
    // time.
    if (ts_hint) {
        ts_hint->ResetToBeginning();
        ts_hint->PlayForward();
    }
    hintGroup->SetActive(true);
}

void clickShowHint::HideHint() {
    if (hintGroup) hintGroup->SetActive(false);
}
