/*
 * Fills one entry of a sponsor campaign's task list and pays its reward when the button is
 * pressed. ReadProps binds the widgets, Init ties the entry to a task and a campaign and works out
 * whether the reward can be taken, and OnClick relies on that result. Type 2 is paid on the spot,
 * while the other type waits for the callback of Commersial1Frame::GetTicket. Both ways mark the
 * task for both campaigns, queue a refresh of the owning view, save and log.
 */
#include "screens/activity/CommersialTaskItem.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/MainTaskConfig.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "online/AnalyticsUtil.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

CommersialTaskItem::CommersialTaskItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
    // This string must stay the same as the one OnClick hands to Invoke, which asks for the
    // delayed refresh by name.
    ExposeOperation("PendingRrefreshWrapper", [this](const engine::Variant&) { PendingRrefreshWrapper(); });
}

void CommersialTaskItem::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    lb_name = p.Get<engine::UILabel>("lb_name");
    lb_progress = p.Get<engine::UILabel>("lb_progress");
    sp_type = p.Get<engine::UISprite>("sp_type");
    lb_reward = p.Get<engine::UILabel>("lb_reward");
    sp_reward = p.Get<engine::UISprite>("sp_reward");
    sp_btn = p.Get<engine::UISprite>("sp_btn");
    lb_btn = p.Get<engine::UILabel>("lb_btn");
}

void CommersialTaskItem::Init(std::shared_ptr<MainTaskConfig> task, engine::Component* view, int32_t type) {
    localization.Apply();
    myInfo = std::move(task);
    wrapper = view;
    wrapperType = type;
    // An entry bound again starts with no claim pending, so its button answers from the start.
    bClaiming = false;
    auto user = CurrentUserDataSys();
    if (!myInfo || !user) return;
    const MainTaskConfig& t = *myInfo;
    bCanGetReward = user->IsCommersialTaskDone(t);
    const StringResMgr& s = StringResMgr::Current();
    if (engine::UILabel* l = lb_btn.Get()) l->SetText(s.GetMutiText(bCanGetReward ? "get" : "taskNotDone"));
    // Only a finished task recolours the button; otherwise the colour it already has stays.
    if (engine::UISprite* b = sp_btn.Get(); b && bCanGetReward) {
        const GameConfig::RGBA& c = GameConfig::itemQualityColor3;
        b->color = engine::Color(c.r, c.g, c.b, c.a);
    }
    if (engine::UILabel* l = lb_name.Get()) l->SetText(t.Name());
    // A status of 3 for a task with a count of 5 reads "3/5".
    if (engine::UILabel* l = lb_progress.Get())
        l->SetText(std::to_string(user->GetCommersialTaskStatus(t)) + "/" + std::to_string(t.count));
    if (engine::UISprite* i = sp_type.Get()) i->spriteName = t.IconSpriteName();
    if (engine::UILabel* l = lb_reward.Get()) l->SetText(std::to_string(t.rewardCount));
    if (engine::UISprite* r = sp_reward.Get()) {
        r->spriteName = wrapperType == 2 ? UIUtil::GetRewardSpriteName(1102, false)
                                         : "commersialTicket" + std::to_string(Commersial1Frame::TicketSurfix());
        // The campaign ticket sprites are square: the longer side of 30 units is both.
        r->SetWidth(30);
        r->SetHeight(30);
    }
}

void CommersialTaskItem::OnClick() {
    auto user = CurrentUserDataSys();
    // bClaiming stops a second press from sending another request while the first is still
    // unanswered.
    if (!myInfo || !user || !bCanGetReward || bClaiming) return;
    std::shared_ptr<MainTaskConfig> task = myInfo;
    if (wrapperType == 2) {
        for (int32_t c : {1, 2}) user->GotCommersialTaskReward(*task, c);
        Commersial2Frame::GetTicket(task->rewardCount);
        // The refresh destroys this entry, so it is put off by 0.1 seconds and the rest of OnClick
        // still runs on a living object.
        Invoke("PendingRrefreshWrapper", 0.1f);
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
        AnalyticsUtil::LogEvent("CommersialTaskDone", {{"taskType", std::to_string(task->category)}});
        return;
    }
    // The tickets, the task's place in the done lists and the effect all wait for the
    // server: it pays the task's own count, once a day, or nothing.
    bClaiming = true;
    // The start point of the effect is measured now, because the sprite may be gone when the
    // answer comes.
    const engine::Vector3 from =
        sp_reward ? UIUtil::GetLocalPositionRelavtiveToPanel(sp_reward->gameObject()) : engine::Vector3(0.0f);
    // The list can be rebuilt before the answer arrives, so the callback reaches the entry through
    // a handle and not through this. The task is kept alive by its own shared pointer, which lets
    // the marking, saving and logging go on without the entry.
    engine::Handle<CommersialTaskItem> self(this);
    Commersial1Frame::GetTicket(task->id, [task, from, self] {
        auto u = CurrentUserDataSys();
        if (!u) return;
        // A task taken in one campaign is done in the other while both run.
        for (int32_t c : {1, 2}) u->GotCommersialTaskReward(*task, c);
        UIUtil::ShowGetRewardVfx(9, task->rewardCount, from);
        if (CommersialTaskItem* item = self.Get()) item->Invoke("PendingRrefreshWrapper", 0.1f);
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
        AnalyticsUtil::LogEvent("CommersialTaskDone", {{"taskType", std::to_string(task->category)}});
    });
}

void CommersialTaskItem::PendingRrefreshWrapper() {
    engine::Component* view = wrapper.Get();
    if (!view) return;
    // The view rebuilds its list, which destroys this entry.
    engine::GameObject* go = view->gameObject();
    go->SendMessage("RefreshTasks");
    go->SendMessage("RefreshTicket");
}
