/*
 * Runs the task window: it reacts to hashed GUI messages, pays claims, jumps to the screen where a
 * task is done and builds a facility on request. Claims and builds change the current user's data.
 * Redraws reach the view, a TaskWrapper on the frame's root, through the static Instance, so code
 * outside the frame can ask for them too. A build checks its conditions before it takes money, and
 * saves before it waits for the scene.
 */
#include "screens/activity/TaskFrame.h"

#include "screens/ScreenNotices.h"
#include "app/App.h"
#include "app/Game.h"
#include "gui/GameStates.h"
#include "screens/map/MapStateParam.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/MainTaskConfig.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/LocalizationLabels.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "online/ThinkingDataUtil.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"
#include "screens/activity/TaskWrapper.h"
#include "screens/main/MainUIFrame.h"
#include "screens/routes/RouteDetailFrame.h"

namespace {
// Null while no game exists, so callers test the result before using it.
GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
}  // namespace

// Instance is taken over without a check, so the newest frame holds it. The destructor clears it
// only when it still points to the dying frame, which keeps an older frame's end from wiping out a
// newer one.
TaskFrame::TaskFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

void TaskFrame::OnChange(const ChangeNotice& n) {
    if (n.what == Change::Tasks && ScreenShown(GUIFrameID::TaskFrame)) RefreshAccumulateReward();
}

TaskFrame::~TaskFrame() {
    if (Instance == this) Instance = nullptr;
}

void TaskFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    // The air drop check comes after the deactivation, so it runs once this window has been told
    // to close.
    mgr->RegisterHandler(SysUtil::StringToHash("CloseTaskMsg"), Handler("CloseTaskMsg", [this](GUIMsg&) {
                             if (!IsActive() || !Owner()) return;
                             Owner()->DeActive(ID());
                             MainUIFrame::Check2ShowAirDrop();
                         }));
    // The accumulated reward comes by itself at the tenth claim.
    mgr->RegisterHandler(SysUtil::StringToHash("TryGetAcculumateRewardMsg"),
                         Handler("TryGetAcculumateRewardMsg", [](GUIMsg&) {}));
    // A message that is not a QuickParamMsg, or one that arrives while the window is inactive, is
    // dropped. The facility type travels in the message's _int.
    mgr->RegisterHandler(SysUtil::StringToHash("TaskItemMsg"), Handler("TaskItemMsg", [this](GUIMsg& m) {
                             if (auto* q = dynamic_cast<QuickParamMsg*>(&m); q && IsActive())
                                 HandleTaskItemMsg(q->_int);
                         }));
}

void TaskFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    // The hash and name must match those used in RegisterHandlers. The empty lambda just fills the
    // Handler argument, and a message name added there has to be added to this list as well.
    for (const char* m : {"CloseTaskMsg", "TryGetAcculumateRewardMsg", "TaskItemMsg"})
        mgr->UnRegisterHandler(SysUtil::StringToHash(m), Handler(m, [](GUIMsg&) {}));
}

void TaskFrame::RefreshAccumulateReward() {
    // Goes through the operation name that TaskWrapper exposes, so the string must stay equal to
    // the one in its constructor.
    if (Instance && Instance->IsActive()) Instance->CallWapperFunction("RefreshAccumulateReward");
}

void TaskFrame::GetReward(const MainTaskConfig& info, const engine::Vector3& iconPos) {
    (void)iconPos;
    auto user = CurrentUserDataSys();
    if (!user) return;
    // The row may be one of the current list, which the claim rebuilds.
    const MainTaskConfig row = info;
    // The task is marked as taken before anything is paid. From here on `info` may refer to a row
    // that is gone, so type, count and tracking data are read from the copy.
    user->GotMainTaskReward(row);
    const int32_t type = row.rewardType;
    const int32_t n = row.RewardCount();
    // Called after the payment in each branch, so the task bar and the list show the state after
    // the claim. It captures nothing and looks Instance up again, doing without the view if the
    // window is closed.
    auto refresh = [] {
        MainUIFrame::UpdateTaskBar();
        if (Instance && Instance->IsActive())
            if (auto* view = Instance->Root() ? Instance->Root()->GetComponent<TaskWrapper>() : nullptr)
                view->Refresh();
    };
    // Money and diamonds are applied at once and saved by the model.
    if (type == 0) {
        user->TryAddMoney(n, GameConfig::CoinWay::cw_mainTask);
        // The effect's kind is one above the reward type here: reward type 0 shows effect 1, and
        // type 1 shows effect 2.
        UIUtil::ShowGetRewardVfx(1, n);
        refresh();
    } else if (type == 1) {
        user->TryAddMana(n, GameConfig::ManaWay::mw_mainTask);
        UIUtil::ShowGetRewardVfx(2, n);
        refresh();
    } else if (type == 2 || type == 3) {
        // These kinds pay nothing: the task is taken, the lists move on and are saved.
        refresh();
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    } else if (type >= 4) {
        UIUtil::ShowUnlockNotification(type, n);
        // Types 4 and 5 pay the same item in two grades: type 5 with n = 3 calls AddTrainBook(3,
        // 2).
        switch (type) {
            case 4: user->AddTrainBook(n, 1); break;
            case 5: user->AddTrainBook(n, 2); break;
            case 6: user->AddSteminaDrink(n); break;
            case 7: user->IncreaseEnergy(n, false); break;
            case 8: user->ChangeRemoteDice(n); break;
            case 9: user->AddSkipAdTicket(n); break;
            default: break;
        }
        refresh();
        // Saved after the payment, so the slot holds both the taken task and what it gave.
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    }
    ThinkingDataUtil::Track("task_reward_get",
                            {{"task_id", int64_t{row.id}},
                             {"task_name", row.Name()},
                             {"rewardType", int64_t{type}},
                             {"rewardNum", int64_t{n}}});
}

// The category picks the destination, and info.param says which route or map target is meant.
// Category 12 with param 5 opens the detail of route 5, while category 25 with param 5 switches to
// state 7 with that param. A handled category ends by closing the task window; category 32 matches
// no branch, shows the toast and leaves the window open. Nothing happens during a newbie guide.
void TaskFrame::Jump(const MainTaskConfig& info) {
    Game* game = App::Game();
    if (game && game->NewbieGuideMgr() && game->NewbieGuideMgr()->IsDoingGuide()) return;
    const int32_t c = info.category;
    if (c < 1) return;
    GUIFrameMgr* frames = Frames();
    GameStates& states = GameStates::Get();
    auto user = CurrentUserDataSys();
    if (c == 1) {
        if (frames) frames->Active(GUIFrameID::AirPortFrame);
    } else if (c == 10) {
        states.SwitchTo(7, nullptr);
    } else if (c >= 11 && c <= 19) {
        // The route is set before the frame is activated, so the screen opens with the task's
        // route in place.
        if (RouteDetailFrame::Instance && user) RouteDetailFrame::Instance->myRoute = user->GetRoute(info.param);
        if (frames) frames->Active(GUIFrameID::RouteDetailFrame);
    } else if (c >= 20 && c <= 29) {
        states.SwitchTo(7, std::make_shared<MapStateParam>(true, info.param));
    } else if (c == 30 || c == 31) {
        if (frames) {
            frames->DeActive(GUIFrameID::MainUIFrame);
            frames->Active(GUIFrameID::RouteFrame);
        }
    } else if (c == 35 || c == 36) {
        if (frames) frames->Active(GUIFrameID::FoodFrame);
    } else {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("hintTaskCannotJump"));
        return;
    }
    if (frames) frames->DeActive(GUIFrameID::TaskFrame);
}

engine::Task<void> TaskFrame::HandleTaskItemMsg(int32_t objType) {
    auto user = CurrentUserDataSys();
    GameDesignHolder* design = &GameDesignHolder::Current();
    if (!user) co_return;
    // One above the highest unlocked level: with level 2 unlocked this asks for level 3. If no
    // config exists for that level there is nothing left to build, and the method ends silently
    // below.
    const int32_t level = user->GetContainerObjectUnlockedLevel(objType) + 1;
    auto objCfg = design->GetObjectConfig(objType);
    auto lvCfg = design->GetObjectLevelConfig(objType, level);
    if (!objCfg || !lvCfg) co_return;
    // The build list's own conditions hold here too: the company level the row asks
    // for, and the facility it builds on.
    const int32_t needLevel = static_cast<int32_t>(lvCfg->requiredMainLv);
    if (user->GetPlayerLevel4FunctionalityOpen() < needLevel) {
        UIUtil::ShowToast(LocalizationLabels::Format("sys_hint_functionUnlock4Level", std::to_string(needLevel)));
        co_return;
    }
    // A prevObjId of 0 or less means that no other facility is required first.
    if (lvCfg->prevObjId > 0 && user->GetContainerObjectUnlockedLevel(lvCfg->prevObjId) < lvCfg->prevObjLv) {
        auto prev = design->GetObjectLevelConfig(lvCfg->prevObjId, lvCfg->prevObjLv);
        UIUtil::ShowToast(LocalizationLabels::Format("hintBuildPrevFirst", prev ? prev->Name() : std::string()));
        co_return;
    }
    if (!user->CheckEnoughMoney(lvCfg->costMoney)) co_return;
    // Payment, unlock and save are finished before the first co_await, so a scene that closes
    // during the build cannot leave the purchase half recorded.
    user->TryUseMoney(lvCfg->costMoney, GameConfig::CoinCostWay::ccw_other, false);
    user->UnlockObject(objType, level);
    SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    auto container = user->GetContainerObject(objType, level);
    if (LevelInfo* scene = LevelInfo::instance) {
        co_await scene->UnlockContainerObject(container, objCfg, lvCfg);
        // The instance is read again because the scene may have gone while the coroutine was
        // suspended; `scene` must not be used after the wait.
        if (LevelInfo::instance) LevelInfo::instance->RefreshContainerObjBuildInfo(objCfg->id);
    }
    if (GUIFrameMgr* frames = Frames()) frames->DeActive(GUIFrameID::AirPortFrame);
}
