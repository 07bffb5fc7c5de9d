#pragma once
// The view of screen 33: the component on its template's root, whose operations the frame calls by name.
// Its labels are localised; its fill of the employee's card draws nothing yet.
#include "gui/ViewRefs.h"

#include "engine/core/Component.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

#include <vector>

class StaffDetailWrapper : public engine::Component {
public:
    StaffDetailWrapper() {
        for (const char* op : {"Refresh", "RefreshStars", "RefreshMood", "RefreshTrainBook", "RefreshJobChange",
                               "OnClickBg", "ShowLinkDetail"})
            ExposeOperation(op, [](const engine::Variant&) {});
        ExposeOperation("ShowBuyBook", [this](const engine::Variant&) { ShowBuyBook(true); });
        ExposeOperation("HideBuyBook", [this](const engine::Variant&) { ShowBuyBook(false); });
    }
    void ReadProps(const engine::PropertyBag& p) override {
        lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    }
    void Start() override { LocalizeLabels(lb_localizations); }
    void ShowBuyBook(bool on) {
        if (auto* g = gameObject()->Find("BuyTrainBookGroup")) g->SetActive(on);
    }

    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
};
