/*
 * Shows one campaign task as a row and lets the player claim its reward. Init takes the task, asks
 * the current user for its state and progress and writes them into the widgets found by ReadProps.
 * The claimable flag it stores decides whether OnClick sends the task's id to the frame.
 */
#include "screens/activity/Commersial2TaskItem.h"

#include "assets/StringResMgr.h"
#include "design/MainTaskConfig.h"
#include "gui/UIUtil.h"
#include "model/UserLookup.h"
#include "screens/activity/Commersial2Frame.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

Commersial2TaskItem::Commersial2TaskItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void Commersial2TaskItem::ReadProps(const engine::PropertyBag& p) {
    lb_name = p.Get<engine::UILabel>("lb_name");
    lb_progress = p.Get<engine::UILabel>("lb_progress");
    lb_reward = p.Get<engine::UILabel>("lb_reward");
    sp_type = p.Get<engine::UISprite>("sp_type");
    sp_reward = p.Get<engine::UISprite>("sp_reward");
    lb_btn = p.Get<engine::UILabel>("lb_btn");
    sp_btn = p.Get<engine::UIWidget>("sp_btn");
}

void Commersial2TaskItem::Init(const std::shared_ptr<MainTaskConfig>& t) {
    task = t;
    auto user = UserLookup::Current();
    if (!task || !user) return;
    claimable = user->IsCommersialTaskDone(*task);
    const StringResMgr& s = StringResMgr::Current();
    if (engine::UILabel* l = lb_btn.Get()) l->SetText(s.GetMutiText(claimable ? "get" : "taskNotDone"));
    // Only a claimable task sets the colour; otherwise the button keeps the one it already had.
    if (claimable)
        if (engine::UIWidget* b = sp_btn.Get()) b->color = engine::Color(0.6f, 0.88f, 0.556f, 1.0f);
    if (engine::UILabel* l = lb_name.Get()) l->SetText(task->Name());
    // Progress reads as done/needed, for example 2/5.
    if (engine::UILabel* l = lb_progress.Get())
        l->SetText(std::to_string(user->GetCommersialTaskStatus(*task)) + "/" + std::to_string(task->count));
    if (engine::UILabel* l = lb_reward.Get()) l->SetText(std::to_string(task->rewardCount));
    if (engine::UISprite* sp = sp_type.Get()) sp->spriteName = task->IconSpriteName();
    if (engine::UISprite* sp = sp_reward.Get()) {
        sp->spriteName = UIUtil::GetRewardSpriteName(1102, false);
        sp->SetDimensions(30, 30);
    }
}

void Commersial2TaskItem::OnClick() {
    if (!claimable || !task || !Commersial2Frame::Instance) return;
    // One claim per binding: the list is rebuilt when the server has paid.
    if (Commersial2Frame::Instance->ClaimTask(task->id)) claimable = false;
}
