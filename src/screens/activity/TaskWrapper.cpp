/*
 * Draws the task list and the accumulated-reward bar from the current user's data. Refresh
 * rebuilds the list and then sets a target width for the bar, and Update moves the bar there frame
 * by frame while bPlayingBarAnimation is set. Missing widgets are skipped, and without a user the
 * list is empty and the count reads 0.
 */
#include "screens/activity/TaskWrapper.h"

#include "gui/GridEntries.h"
#include "model/PBViewUser.h"
#include "design/MainTaskConfig.h"
#include "model/UserLookup.h"
#include "screens/activity/MainTaskItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <cmath>

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kTaskWrapperOperations[] = {
    "RefreshAccumulateReward",
    "InitLocalizationLabels",
};
}  // namespace
const ViewNames TaskWrapper::kNames{kTaskWrapperOperations, {}};

TaskWrapper::TaskWrapper() {
    // TaskFrame calls this operation by its string, without knowing the view's type.
    ExposeOperation("RefreshAccumulateReward", [this](const engine::Variant&) { RefreshAccumulateReward(); });
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { localization.Apply(); });
}

void TaskWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    sp_progress = p.Get<engine::UISprite>("sp_progress");
    lb_progress = p.Get<engine::UILabel>("lb_progress");
    sp_rewardIcon = p.Get<engine::UISprite>("sp_rewardIcon");
    lb_rewardCount = p.Get<engine::UILabel>("lb_rewardCount");
    // The current value is passed as the fallback, so a template without this property keeps the
    // default from the header.
    itemPrefab = p.GetString("itemPrefab", itemPrefab);
    itemGrid = p.Get<engine::UIGrid>("itemGrid");
    progressBarMaxWidth = p.GetInt("progressBarMaxWidth", progressBarMaxWidth);
    progressBarMinWidth = p.GetInt("progressBarMinWidth", progressBarMinWidth);
}

void TaskWrapper::Start() {
    localization.Apply();
    Refresh();
}

void TaskWrapper::Refresh() {
    InitMainTaskUI();
    RefreshAccumulateReward();
}

void TaskWrapper::InitMainTaskUI() {
    engine::UIGrid* grid = itemGrid.Get();
    // Clear and Done run even without a user, which leaves an empty grid instead of old entries.
    GridEntries::Clear(grid);
    auto user = UserLookup::Current();
    int routeTasks = 0, kept = 0;
    if (user)
        for (const auto& task : user->currentTaskList) {
            if (!task) continue;
            // At most two route improvements, and four tasks in all.
            if (task->category >= 14 && task->category <= 23 && ++routeTasks > 2) continue;
            // Null entries and route tasks dropped above do not use up a place. Categories 14, 15,
            // 16, 1, 2, 3 give 14, 15, 1, 2: the 16 is the third route task, and the 3 would be
            // the fifth entry.
            if (++kept > 4) continue;
            if (engine::GameObject* go = GridEntries::Add(grid, itemPrefab))
                if (auto* item = go->GetComponent<MainTaskItem>()) item->Init(task, this);
        }
    GridEntries::Done(grid);
}

void TaskWrapper::RefreshAccumulateReward() {
    auto user = UserLookup::Current();
    const int32_t g = user ? user->viewUser->currentAccumulateMainTaskGot : 0;
    if (engine::UILabel* l = lb_progress.Get()) l->SetText(std::to_string(g) + "/10");
    if (engine::UILabel* c = lb_rewardCount.Get()) c->SetText("5");
    engine::UISprite* bar = sp_progress.Get();
    if (!bar) return;
    // With no claims the bar is hidden and any running animation stops. The width goes back to the
    // minimum so that the next growth starts from there.
    if (g == 0) {
        bar->gameObject()->SetActive(false);
        bar->SetWidth(progressBarMinWidth);
        bPlayingBarAnimation = false;
        return;
    }
    bar->gameObject()->SetActive(true);
    // The minimum width at one claim and the maximum at nine: eight steps between them.
    barAnimDestWidth = static_cast<int32_t>(
        std::floor(static_cast<float>(progressBarMaxWidth - progressBarMinWidth) / 8.0f * static_cast<float>(g - 1) +
                   static_cast<float>(progressBarMinWidth)));
    // With the default widths of 52 and 400 a step is 43.5, so 5 claims give 43.5 * 4 + 52 = 226,
    // and 4 claims give 182.5, floored to 182.
    barAnimStartWidth = bar->width();
    barAnimWidth = 0.0f;
    // The speed is the whole distance per second, so any change takes one second: from 182 to 226
    // it is 44. It is negative when the bar has to shrink.
    barAnimSpeed = static_cast<float>(barAnimDestWidth - barAnimStartWidth);
    bPlayingBarAnimation = true;
}

void TaskWrapper::Update() {
    engine::UISprite* bar = sp_progress.Get();
    if (!bPlayingBarAnimation || !bar) return;
    // The fraction is kept in the float and only the sum is cut to whole units. At speed 44 a
    // frame of 0.016 s adds about 0.7, which would be lost if each step were rounded down.
    barAnimWidth += barAnimSpeed * engine::Time::deltaTime;
    const int32_t w = barAnimStartWidth + static_cast<int32_t>(barAnimWidth);
    const bool growing = barAnimSpeed >= 0.0f;
    // Both directions are tested, and the last step sets the exact target so that a long frame
    // cannot overshoot. A speed of 0 ends here on the first update.
    if ((growing && w >= barAnimDestWidth) || (!growing && w <= barAnimDestWidth)) {
        bar->SetWidth(barAnimDestWidth);
        bPlayingBarAnimation = false;
    } else {
        bar->SetWidth(w);
    }
}
