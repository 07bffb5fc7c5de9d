/*
 * Opens and closes a help popup whose size follows the number of help entries for the current tab.
 * ShowHelp looks the entries up, resizes the popup, then either hides it or shows it, plays the
 * scale tween and rebuilds the grid. The content's alpha links the methods: HideHelp sets it to 0
 * and the end of the tween sets it back to 1. Awake must have found the children first; those that
 * are missing stay null and are skipped.
 */
#include "gui/FrameHelpGroup.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/GameDesignHolder.h"
#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace {
template <class T>
T* At(engine::GameObject* root, const char* path) {
    // The root must not be null here; Awake passes its own game object.
    engine::GameObject* go = root->Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

FrameHelpGroup::FrameHelpGroup() {
    ExposeOperation("ShowHelp", [this](const engine::Variant& v) { ShowHelp(v.AsInt()); });
    ExposeOperation("HideHelp", [this](const engine::Variant&) { HideHelp(); });
    ExposeOperation("MakeHelpContentVisible", [this](const engine::Variant&) { MakeHelpContentVisible(); });
}

void FrameHelpGroup::ReadProps(const engine::PropertyBag& p) {
    helpItemPrefab = p.GetString("helpItemPrefab", helpItemPrefab);
}

void FrameHelpGroup::Awake() {
    engine::GameObject* root = gameObject();
    helpBtnGO = root;
    helpGroupGo = root->Find("helpGroup");
    helpGroupTs = At<engine::TweenScale>(root, "helpGroup");
    helpContentBg = At<engine::UISprite>(root, "helpGroup/bg");
    helpCotentScrollViewPanel = At<engine::UIPanel>(root, "helpGroup/scroll");
    helpContentPanel = At<engine::UIPanel>(root, "helpGroup/scroll/content");
    helpItemsGrid = At<engine::UIGrid>(root, "helpGroup/scroll/content/grid");
}

void FrameHelpGroup::ShowHelp(int tabIdx) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    // The table lookup is one tab ahead of the index: tab 0 asks for 1, and a frame whose tab was
    // never set (-1) asks for 0.
    auto items = g && g->GDHolder() ? g->GDHolder()->GetUIHelpItems(frameId, tabIdx + 1) : nullptr;
    if (!items || items->empty()) {
        UIUtil::ShowToast("没有可用的帮助条目哦");
        return;
    }
    const int count = static_cast<int>(items->size());
    // Also runs on the press that hides the popup; with an unchanged count the height difference
    // is 0 and the panel does not move.
    AdjustHeight(count);
    if (!helpGroupGo) return;
    // The button works as a switch.
    if (helpGroupGo->activeSelf()) {
        helpGroupGo->SetActive(false);
        return;
    }
    helpGroupGo->SetActive(true);
    if (helpGroupTs) {
        helpGroupTs->PlayForward();
        // Added only to an empty list, so repeated openings do not pile up callbacks.
        if (helpGroupTs->onFinishedActions.empty())
            helpGroupTs->onFinishedActions.push_back([this] { MakeHelpContentVisible(); });
    }
    if (!helpItemsGrid) return;
    engine::GameObject* grid = helpItemsGrid->gameObject();
    // The grid is off while its children are replaced and is laid out once at the end. The old
    // entries must go at once, both to end the loop and to stay out of that layout.
    helpItemsGrid->SetEnabled(false);
    while (grid->childCount() > 0) engine::Object::DestroyImmediate(grid->GetChild(grid->childCount() - 1));
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* item = engine::TemplateLibrary::Instantiate(helpItemPrefab, grid)) {
            item->transform()->SetLocalScale(engine::Vector3(1.0f));
            item->transform()->SetLocalPosition(engine::Vector3(0.0f));
        }
    if (helpItemsGrid->pivot == engine::UIPivot::Top && helpCotentScrollViewPanel) {
        const engine::Rect clip = helpCotentScrollViewPanel->baseClipRegion;
        engine::Vector3 p = grid->transform()->localPosition();
        // Three entries with cells of 100 give a clip 310 high; centred on 0, y is 155 - 50 - 5 =
        // 100. The first cell's top edge is then at 150, 5 below the clip's edge, half of the 10
        // that AdjustHeight adds.
        p.y = clip.y + clip.height / 2.0f - helpItemsGrid->cellHeight / 2.0f - 5.0f;
        grid->transform()->SetLocalPosition(p);
    }
    helpItemsGrid->SetEnabled(true);
    helpItemsGrid->Reposition();
}

void FrameHelpGroup::AdjustHeight(int n) {
    const float cell = helpItemsGrid ? helpItemsGrid->cellHeight : 0.0f;
    if (helpContentBg) helpContentBg->SetHeight(static_cast<int32_t>(static_cast<float>(n) * cell) + 30);
    if (!helpCotentScrollViewPanel) return;
    engine::Rect& clip = helpCotentScrollViewPanel->baseClipRegion;
    // Read before the write below, because clip is a reference into the panel itself.
    const float oldHeight = clip.height;
    clip.height = static_cast<float>(n) * cell + 10.0f;
    engine::Transform* t = helpCotentScrollViewPanel->transform();
    engine::Vector3 p = t->localPosition();
    // The clip grows about its centre, so moving down by half the growth keeps the top edge in
    // place: from 210 to 310 the panel drops by 50.
    p.y -= (clip.height - oldHeight) / 2.0f;
    p.z = 0.0f;
    t->SetLocalPosition(p);
}

void FrameHelpGroup::MakeHelpContentVisible() {
    if (helpContentPanel) helpContentPanel->alpha = 1.0f;
}

void FrameHelpGroup::HideHelp() {
    // Rewinding the tween and clearing the alpha prepare the next opening, where the content stays
    // unseen until the tween has finished.
    if (helpGroupTs) helpGroupTs->ResetToBeginning();
    if (helpGroupGo) helpGroupGo->SetActive(false);
    if (helpContentPanel) helpContentPanel->alpha = 0.0f;
}
