/*
 * Shows the notice's entries when the view starts and can later send them flying to the personal
 * tab. Start reads the list that UnlockNotificationFrame shares, so the list has to be filled
 * before the view starts. Entries added afterwards do not appear, because nothing here reads the
 * list again.
 */
#include "screens/activity/UnlockNotificationWrapper.h"

#include "app/App.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "gui/GridEntries.h"
#include "gui/UIUtil.h"
#include "screens/main/MainUIFrame.h"
#include "screens/activity/UnlockItem.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

#include <vector>

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kUnlockNotificationWrapperOperations[] = {
    "InitLocalizationLabels",
    "PlayNewRecipeItemsFly",
};
}  // namespace
const ViewNames UnlockNotificationWrapper::kNames{kUnlockNotificationWrapperOperations, {}};

UnlockNotificationWrapper::UnlockNotificationWrapper() {
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { localization.Apply(); });
    // The entries fly to the main screen's personal tab; no path sets the flag that asks for it.
    ExposeOperation("PlayNewRecipeItemsFly", [this](const engine::Variant&) { PlayNewRecipeItemsFly(); });
}

void UnlockNotificationWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    itemGrid = p.Get<engine::UIGrid>("itemGrid");
    itemPrefab = p.GetString("itemPrefab", itemPrefab);
    caption = p.Get<engine::UILabel>("caption");
}

void UnlockNotificationWrapper::Start() {
    localization.Apply();
    // The app instance is checked before the sound manager is asked for, so the view also starts
    // without an app.
    if (SoundControl* snd = App::Instance() ? App::SndMgr() : nullptr) snd->Play("snd_upgrade");
    engine::UIGrid* grid = itemGrid.Get();
    GridEntries::Clear(grid);
    // A copy, so the loop does not depend on the shared list, which the frame empties when it
    // closes.
    const std::vector<UnlockConfig> list = UnlockNotificationFrame::unlockFunctions;
    // The first entry alone decides the caption; with any other type in front the template's
    // caption stays.
    if (!list.empty() && list.front().type == 1)
        if (engine::UILabel* c = caption.Get()) c->SetText(StringResMgr::Current().GetMutiText("unlock_type_1"));
    for (const UnlockConfig& e : list)
        if (engine::GameObject* go = GridEntries::Add(grid, itemPrefab))
            if (auto* item = go->GetComponent<UnlockItem>()) item->Init(e.type, e.name, e.count);
    GridEntries::Done(grid);
}

void UnlockNotificationWrapper::PlayNewRecipeItemsFly() {
    engine::UIGrid* grid = itemGrid.Get();
    if (!grid) return;
    // Every entry leaves the grid first, so the grid's layout does not move the others.
    engine::GameObject* go = grid->gameObject();
    // The children are collected before any is moved, since moving one shifts the indices. With
    // three children, taking out child 0 makes the old child 1 the new child 0, and a loop going
    // on to index 1 would skip it.
    std::vector<engine::Handle<engine::GameObject>> entries;
    for (int32_t i = 0; i < go->childCount(); ++i) entries.emplace_back(go->GetChild(i));
    for (auto& e : entries)
        if (engine::GameObject* entry = e.Get()) entry->SetParent(go->parent(), true);
    // Handles are resolved again here, so an entry that has gone in the meantime is passed over.
    for (auto& e : entries)
        if (engine::GameObject* entry = e.Get())
            UIUtil::FlyUIElement2Pos(entry->GetComponent<engine::UIWidget>(), MainUIFrame::uiPos_tab_Personal);
}
