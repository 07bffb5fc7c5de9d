/*
 * Translates a view's labels by treating their template texts as keys. Read collects the labels,
 * and the first Apply saves the keys before overwriting them.
 */
#include "gui/LocalizationLabels.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

void LocalizationLabels::Read(const engine::PropertyBag& p, std::string_view key) {
    labels.clear();
    primaryLocalizationStrings.clear();
    const engine::PropertyValue* v = p.Raw(key);
    if (!v) return;
    // An item that does not resolve to a label still takes a slot as null, which keeps labels and
    // keys aligned by index.
    for (const auto& item : v->items)
        labels.emplace_back(dynamic_cast<engine::UILabel*>(p.ResolveComponent(
            item, [](engine::Component* c) { return dynamic_cast<engine::UILabel*>(c) != nullptr; })));
}

void LocalizationLabels::Apply() {
    // Keys are captured only while the counts differ. After that the labels show translated text,
    // which would be useless as a key.
    if (primaryLocalizationStrings.size() != labels.size()) {
        primaryLocalizationStrings.clear();
        for (auto& h : labels) primaryLocalizationStrings.push_back(h ? h->text() : std::string());
    }
    const StringResMgr& strings = StringResMgr::Current();
    for (size_t i = 0; i < labels.size(); ++i)
        if (engine::UILabel* l = labels[i].Get()) l->SetText(strings.GetMutiText(primaryLocalizationStrings[i]));
}

void LocalizationLabels::RelabelOpenScreens() {
    Game* game = App::Game();
    GUIFrameMgr* mgr = game ? game->GUIFrameMgr() : nullptr;
    if (!mgr) return;
    // A copy, since a view's handler may open or close screens during the loop.
    const std::vector<int> open = mgr->activeList;
    for (int id : open) {
        GUIFrame* frame = mgr->GetFrame(id);
        if (engine::GameObject* root = frame && frame->IsActive() ? frame->Root() : nullptr)
            root->SendMessage("InitLocalizationLabels");
    }
}

std::string LocalizationLabels::Format(const std::string& key, const std::string& arg) {
    std::string text = StringResMgr::Current().GetMutiText(key);
    const auto at = text.find("{0}");
    // Only the first "{0}" is replaced: "Level {0}" with "5" gives "Level 5".
    if (at != std::string::npos) text.replace(at, 3, arg);
    return text;
}
