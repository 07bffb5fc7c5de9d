/*
 * Fits a background sprite to a label on request, by a direct call or the "AutoAdjust" operation;
 * a changed text needs another call. Awake uses the paths from ReadProps, so it must run after it.
 */
#include "gui/AutoAdjustWidthByLabelText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

AutoAdjustWidthByLabelText::AutoAdjustWidthByLabelText() {
    ExposeOperation("AutoAdjust", [this](const engine::Variant&) { AutoAdjust(); });
}

void AutoAdjustWidthByLabelText::ReadProps(const engine::PropertyBag& p) {
    labelPath = p.GetString("label", labelPath);
    bgPath = p.GetString("bg", bgPath);
}

void AutoAdjustWidthByLabelText::Awake() {
    engine::GameObject* l = gameObject()->Find(labelPath);
    engine::GameObject* b = gameObject()->Find(bgPath);
    label = l ? l->GetComponent<engine::UILabel>() : nullptr;
    bg = b ? b->GetComponent<engine::UISprite>() : nullptr;
}

void AutoAdjustWidthByLabelText::AutoAdjust() {
    // A label 120 wide gives a sprite 150 wide.
    if (label && bg) bg->SetWidth(label->width() + 30);
}
