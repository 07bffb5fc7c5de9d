#include "screens/activity/UnlockNotificationWrapper.h"

#include "app/App.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "gui/GridEntries.h"
#include "screens/activity/UnlockItem.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"

UnlockNotificationWrapper::UnlockNotificationWrapper() {
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { localization.Apply(); });
    // The entries fly to the main screen's personal tab; no path sets the flag that asks for it.
    ExposeOperation("PlayNewRecipeItemsFly", [](const engine::Variant&) {});
}

void UnlockNotificationWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    itemGrid = p.Get<engine::UIGrid>("itemGrid");
    itemPrefab = p.GetString("itemPrefab", itemPrefab);
    caption = p.Get<engine::UILabel>("caption");
}

void UnlockNotificationWrapper::Start() {
    localization.Apply();
    if (SoundControl* snd = App::Instance() ? App::SndMgr() : nullptr) snd->Play("snd_upgrade");
    engine::UIGrid* grid = itemGrid.Get();
    GridEntries::Clear(grid);
    const auto& list = UnlockNotificationFrame::unlockFunctions;
    if (!list.empty() && list.front().type == 1)
        if (engine::UILabel* c = caption.Get()) c->SetText(StringResMgr::Current().GetMutiText("unlock_type_1"));
    for (const UnlockConfig& e : list)
        if (engine::GameObject* go = GridEntries::Add(grid, itemPrefab))
            if (auto* item = go->GetComponent<UnlockItem>()) item->Init(e.type, e.name, e.count);
    GridEntries::Done(grid);
}
