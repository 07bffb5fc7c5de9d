/*
 * Treats each label's present text as a key and replaces it, so run it once per label.
 */
#include "gui/ViewRefs.h"

#include "assets/StringResMgr.h"

#include "engine/ui/UILabel.h"

void LocalizeLabels(const std::vector<engine::Handle<engine::UILabel>>& labels) {
    const StringResMgr& strings = StringResMgr::Current();
    for (const auto& h : labels)
        if (engine::UILabel* l = h.Get()) l->SetText(strings.GetMutiText(l->text()));
}
