/*
 * Draws one task row and turns its clicks into a reward claim or a jump to the task. Init decides
 * once, from the user's progress, whether the reward can be taken, and both click handlers follow
 * that flag. TaskFrame carries out the claim and the jump.
 */
#include "screens/activity/MainTaskItem.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/MainTaskConfig.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "screens/activity/TaskFrame.h"
#include "screens/activity/TaskWrapper.h"
#include "gui/QuickIntMsgItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

MainTaskItem::MainTaskItem() {
    ExposeOperation("OnClickGoBtn", [this](const engine::Variant&) { OnClickGoBtn(); });
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void MainTaskItem::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    ahName = p.Get<engine::UILabel>("ahName");
    ahDesc = p.Get<engine::UILabel>("ahDesc");
    sp_taskType = p.Get<engine::UISprite>("sp_taskType");
    goBtn = p.GetObject("goBtn");
    buildBtn = p.GetObject("buildBtn");
    getRewardBtn = p.GetObject("getRewardBtn");
    price_build = p.Get<engine::UILabel>("price_build");
    sp_reward = p.Get<engine::UISprite>("sp_reward");
    lb_reward = p.Get<engine::UILabel>("lb_reward");
    notDoneGo = p.GetObject("notDoneGo");
    sp_vfx = p.Get<engine::UISprite>("sp_vfx");
}

namespace {
void Show(engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
}  // namespace

void MainTaskItem::Init(std::shared_ptr<MainTaskConfig> info, TaskWrapper* wrapper) {
    localization.Apply();
    myInfo = std::move(info);
    uiWrapper = wrapper;
    auto user = UserLookup::Current();
    // Without a task or user the row keeps the look of its template.
    if (!myInfo || !user) return;
    const MainTaskConfig& t = *myInfo;
    bCanGetReward = user->IsMainTaskDone(t);
    if (engine::UISprite* s = sp_taskType.Get()) s->spriteName = t.IconSpriteName();
    if (engine::UILabel* l = lb_reward.Get()) l->SetText(std::to_string(t.RewardCount()));
    if (engine::UISprite* s = sp_reward.Get()) s->spriteName = UIUtil::GetRewardSpriteName(t.rewardType, false);
    if (engine::UILabel* d = ahDesc.Get()) d->SetText(t.Desc());
    if (engine::UILabel* n = ahName.Get()) n->SetText(GameConfig::commonTextColorCode + t.Name() + "[-]");
    // A finished task shows only the reward button, whatever kind of task it is.
    if (bCanGetReward) {
        Show(notDoneGo, false);
        Show(goBtn, false);
        Show(buildBtn, false);
        Show(getRewardBtn, true);
        return;
    }
    Show(getRewardBtn, false);
    // Tasks with a guide get the go button; the build button below is considered only for tasks
    // whose guideId is under 1.
    if (t.guideId >= 1) {
        Show(goBtn, true);
        return;
    }
    Show(goBtn, false);
    Show(buildBtn, false);
    // The plain not-done mark is the default, replaced by the build button only for a build task
    // while AirPortFrame is active.
    Show(notDoneGo, true);
    Game* game = App::Game();
    const bool buildListOpen = game && game->GUIFrameMgr() && game->GUIFrameMgr()->IsActive(GUIFrameID::AirPortFrame);
    if (!buildListOpen || !t.IsBuildTask()) return;
    Show(notDoneGo, false);
    Show(buildBtn, true);
    // The build button builds the task's facility type.
    if (engine::GameObject* b = buildBtn.Get())
        if (auto* send = b->GetComponent<QuickIntMsgItem>()) send->msgData = t.param;
    // The task's count serves as the level here: param 5 with count 2 looks up the price of type 5
    // at level 2. Without such an entry the button stays, with its price text unchanged.
    auto lv = GameDesignHolder::Current().GetObjectLevelConfig(t.param, t.count);
    if (!lv) return;
    if (engine::UILabel* p = price_build.Get()) {
        p->SetText(std::to_string(lv->costMoney));
        // Red only when the cash is below the price: at a cost of 500, 499 is red and 500 is
        // white.
        p->color = user->viewUser->myCompany->Cash() < lv->costMoney ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f)
                                                                     : engine::Color::White();
    }
}

void MainTaskItem::OnClickGoBtn() {
    if (!myInfo) return;
    // The two handlers pass a click to each other on opposite values of the flag, so it is
    // forwarded once at most and cannot loop.
    if (bCanGetReward) {
        OnClick();
        return;
    }
    if (TaskFrame::Instance) TaskFrame::Instance->Jump(*myInfo);
}

void MainTaskItem::OnClick() {
    if (!myInfo) return;
    if (!bCanGetReward) {
        OnClickGoBtn();
        return;
    }
    // Cleared before the claim, so a second click on this row cannot claim again.
    bCanGetReward = false;
    // Read before the claim, while the reward icon still exists; without an icon the start point
    // is the origin.
    const engine::Vector3 from = sp_reward ? sp_reward->gameObject()->transform()->position() : engine::Vector3(0.0f);
    // The claim rebuilds the list and destroys this entry: keep the row.
    auto info = myInfo;
    if (TaskFrame::Instance) TaskFrame::Instance->GetReward(*info, from);
}
