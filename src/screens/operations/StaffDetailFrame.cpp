/*
 * Runs the detail screen of one employee, ve: training, raises, mood recovery, chat, firing and
 * stepping through the crew. Messages from the view arrive in Handle, which picks a method; the
 * costly actions first ask in a dialogue and do their work in an OnConfirm method or a callback.
 * Say then plays the employee's line and passes control to a last step that refreshes the view.
 * bChanged gathers whether the staff list has to be recounted when the frame closes.
 */
#include "screens/operations/StaffDetailFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/NPCDialog.h"
#include "design/PeopleConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/ModelContext.h"
#include "model/PBViewEmployee.h"
#include "model/PBViewUser.h"
#include "online/AnalyticsUtil.h"
#include "online/IAPMgr.h"
#include "save/SaveLoadMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "screens/operations/StaffFrame.h"
#include "screens/routes/RouteDetailFrame.h"

#include <algorithm>

namespace {
// Used for both registering and unregistering, so the two stay matched. A name added here also
// needs a branch in Handle, which ignores names it does not know.
const char* const kMsgs[] = {"CloseStaffDetailMsg",
                             "TrainStaffMsg",
                             "SalaryStaffMsg",
                             "BonusStaffMsg",
                             "FireStaffMsg",
                             "ClickStaffDetailInfoMsg",
                             "ClickStaffDetailMsg",
                             "ClickBgMsg",
                             "ConfirmBuyBookMsg",
                             "CloseBuyBookMsg",
                             "CancelJobChangeMsg",
                             "ClickLinkMsg",
                             "PrevMsg",
                             "NextMsg"};
// Dialogue contexts for Say. Chat adds the mood level to its base of 4, so levels 0 to 5 use
// contexts 4 to 9, and a level of 6 would run into the level-up context.
constexpr int32_t kSalaryContext = 2, kBonusContext = 3, kChatContext = 4, kLevelUpContext = 10;
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// False while there is no app or game, so callers need no check of their own.
bool PurchasesOn() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g && g->IsIAPEnabled();
}
GUIFrameMgr* Frames() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g ? g->GUIFrameMgr() : nullptr;
}
bool FrameOpen(int id) { return Frames() && Frames()->IsActive(id); }
}  // namespace

StaffDetailFrame::StaffDetailFrame(int id) : GUIFrame(id) {
    needResBarType = ENeedResBarType::eNotNeed;
    needBlurScene = false;
    pauseLogicSceneManager = true;
    Instance = this;
}

// Instance is cleared only if it still points here; a frame created later may have taken it over.
StaffDetailFrame::~StaffDetailFrame() {
    if (Instance == this) Instance = nullptr;
}

void StaffDetailFrame::OnActivated() {
    GUIFrame::OnActivated();
    CallWapperFunction("Refresh");
    // Each opening starts with no changes recorded.
    bChanged = false;
}

void StaffDetailFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg& msg) { Handle(n, msg); });
}

void StaffDetailFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void StaffDetailFrame::Handle(const std::string& n, GUIMsg&) {
    if (n == "TrainStaffMsg") {
        TrainStaffMsg();
    } else if (n == "SalaryStaffMsg") {
        SalaryStaffMsg();
    } else if (n == "BonusStaffMsg") {
        BonusStaffMsg();
    } else if (n == "FireStaffMsg") {
        if (ve)
            UIUtil::ShowCommonDialog(ModelContext::Format(Text("confirmFire"), {ve->Name()}),
                                     [this] { OnConfirmFire(); });
    } else if (n == "ClickStaffDetailInfoMsg") {
        UIUtil::ShowNPCDialog(1101, 0, nullptr, 0, true);
    } else if (n == "ClickStaffDetailMsg") {
        ChatMsg();
    } else if (n == "ClickBgMsg") {
        CallWapperFunction("OnClickBg");
    } else if (n == "ConfirmBuyBookMsg") {
        ConfirmBuyBookMsg();
    } else if (n == "CloseBuyBookMsg") {
        CallWapperFunction("HideBuyBook");
    } else if (n == "CancelJobChangeMsg") {
        if (ve)
            UIUtil::ShowCommonDialog(ModelContext::Format(Text("confirmCancelJobChange"), {ve->Name()}),
                                     [this] { OnConfirmCancelJobChange(); });
    } else if (n == "ClickLinkMsg") {
        auto cfg = ve ? ve->Cfg() : nullptr;
        // A coupleId of 0 means there is no link to show.
        if (cfg && cfg->coupleId != 0) CallWapperFunction("ShowLinkDetail");
    } else if (n == "CloseStaffDetailMsg") {
        // This frame closes first, then the others catch up: an open route detail redraws its crew
        // in any case, the staff list only if something changed here.
        if (Frames()) Frames()->DeActive(id);
        if (FrameOpen(GUIFrameID::RouteDetailFrame) && ve && RouteDetailFrame::Instance)
            RouteDetailFrame::Instance->RefreshSelectedCrew();
        if (FrameOpen(GUIFrameID::StaffFrame) && bChanged && StaffFrame::Instance)
            StaffFrame::Instance->RefreshStaffCount();
    } else if (n == "PrevMsg") {
        Step(-1);
    } else if (n == "NextMsg") {
        Step(1);
    }
}

// Plays a random line for the context in the employee's voice, with done as the follow-up. Without
// an employee, config or line, done runs at once, so work left to it, such as saving, still
// happens. The callbacks test ve again because they can run after the caller has returned.
void StaffDetailFrame::Say(int32_t context, std::function<void()> done) {
    auto cfg = ve ? ve->Cfg() : nullptr;
    auto line = cfg ? GameDesignHolder::Current().GetRandomNPCDialog(cfg->type, context) : nullptr;
    if (!line) {
        if (done) done();
        return;
    }
    UIUtil::ShowNPCDialog(Text(line->text), cfg->id, std::move(done), 0, true);
}

// Asks before spending books. At the top level it shows a toast; with too few books it opens the
// purchase panel if purchases are on, and otherwise does nothing.
void StaffDetailFrame::TrainStaffMsg() {
    auto user = CurrentUserDataSys();
    if (!user || !ve) return;
    if (ve->IsMaxLevel()) {
        UIUtil::ShowToast(Text("hint_maxLevel"));
        return;
    }
    // The book kind also picks the question: type 0 gives kind 1 and the key "confirmTrain1", type
    // 1 gives kind 2 and "confirmTrain2".
    const int32_t kind = ve->type <= 0 ? 1 : 2;
    const int32_t cost = ve->TrainBook4NextLevel();
    if (user->CheckEnoughTrainBook(cost, kind)) {
        UIUtil::ShowCommonDialog(
            ModelContext::Format(Text("confirmTrain" + std::to_string(kind)), {std::to_string(cost), ve->Name()}),
            [this] { OnConfirmTrain(); });
    } else if (PurchasesOn()) {
        CallWapperFunction("ShowBuyBook");
    }
}

// User, employee and books are checked again, as they may have changed while the dialogue was
// open.
void StaffDetailFrame::OnConfirmTrain() {
    auto user = CurrentUserDataSys();
    if (!user || !ve) return;
    const int32_t kind = ve->type <= 0 ? 1 : 2;
    // Read before LevelUp, after which it would be the price of the following level.
    const int32_t cost = ve->TrainBook4NextLevel();
    if (!user->CheckEnoughTrainBook(cost, kind)) return;
    user->CostTrainBook(cost, kind);
    ve->LevelUp();
    // Comes after LevelUp, so the raise is worked out on the employee's new level.
    ve->ChangeSalary(ve->GetAddSalaryAmount());
    auto cfg = ve->Cfg();
    if (!cfg) return;
    bChanged = true;
    Say(kLevelUpContext, [this] { OnTrainDone(); });
    // Saved here and not in OnTrainDone, so it does not depend on the line being dismissed.
    SaveLoadMgr::SaveUserData(0);
    // The level has already gone up, so an employee now at 5 is reported as after 5 and before 4.
    AnalyticsUtil::Track("staff_levelup",
                         {{"staff_id", static_cast<int64_t>(cfg->id)},
                          {"staff_rarity", cfg->Quality()},
                          {"staff_after_level", static_cast<int64_t>(ve->level)},
                          {"staff_before_level", static_cast<int64_t>(ve->level - 1)}});
}

// The raise costs nothing now: the higher wage is paid every day.
void StaffDetailFrame::SalaryStaffMsg() {
    if (!ve) return;
    if (ve->IsMaxSalary()) {
        UIUtil::ShowToast(Text("hint_maxLevel"));
        return;
    }
    UIUtil::ShowCommonDialog(
        ModelContext::Format(Text("confirmRaiseSalary"), {ve->Name(), std::to_string(ve->GetAddSalaryAmount())}),
        [this] { OnConfirmSalary(); });
}

// The mood's upper limit is raised before the mood, so the refill can use the new room. Saving is
// left to OnSalaryDone.
void StaffDetailFrame::OnConfirmSalary() {
    if (!ve) return;
    ve->ChangeSalary(ve->GetAddSalaryAmount());
    ve->IncreaseMaxMood(GameConfig::maxMoodAddon);
    ve->ChangeMood(999);
    if (ve->Cfg()) Say(kSalaryContext, [this] { OnSalaryDone(); });
}

void StaffDetailFrame::OnSalaryDone() {
    if (ve) UIUtil::ShowToast(ModelContext::Format(Text("raiseSalaryResult"), {ve->Name()}));
    CallWapperFunction("Refresh");
    SaveLoadMgr::SaveUserData(0);
}

// The staff list may lie open behind this frame, so its training display is refreshed along with
// the stars and books here.
void StaffDetailFrame::OnTrainDone() {
    if (FrameOpen(GUIFrameID::StaffFrame) && StaffFrame::Instance) StaffFrame::Instance->RefreshTrain();
    CallWapperFunction("RefreshStars");
    CallWapperFunction("RefreshTrainBook");
}

void StaffDetailFrame::OnConfirmCancelJobChange() {
    auto u = CurrentUserDataSys();
    // The toast needs a pending change to have been removed; the view is refreshed either way.
    if (u && ve && u->Company().RemoveCrewChangeInfo(ve->characterId)) UIUtil::ShowToast(Text("CancelJobChangeDone"));
    CallWapperFunction("RefreshJobChange");
}

// Restores the mood for one drink if the user has any, and for mana otherwise. Both paths ask
// first, then pay, report and call restored, in that order.
void StaffDetailFrame::BonusStaffMsg() {
    auto user = CurrentUserDataSys();
    if (!user || !ve) return;
    // Relies on its callers having checked ve. The save waits for the end of the line, in the
    // inner callback.
    auto restored = [this] {
        ve->ChangeMood(999);
        if (!ve->Cfg()) return;
        bChanged = true;
        Say(kBonusContext, [this] {
            if (ve) UIUtil::ShowToast(ModelContext::Format(Text("bonusResult"), {ve->Name()}));
            CallWapperFunction("RefreshTrainBook");
            CallWapperFunction("RefreshMood");
            SaveLoadMgr::SaveUserData(0);
        });
    };
    auto report = [user](const char* kind) {
        AnalyticsUtil::Track("recoverStaffStemina",
                             {{"recoverType", std::string(kind)},
                              {"level", static_cast<int64_t>(user->Company().Level())},
                              {"currentDay", static_cast<int64_t>(user->viewUser->loginDayz)}});
    };
    if (user->viewUser->recoverSteminaDrink > 0) {
        UIUtil::ShowCommonDialog(ModelContext::Format(Text("confirmRecoverStemina2"), {ve->Name()}),
                                 [this, restored, report] {
                                     auto u = CurrentUserDataSys();
                                     if (!u || !ve) return;
                                     u->CostSteminaDrink(1);
                                     report("drink");
                                     restored();
                                 });
        return;
    }
    UIUtil::ShowCommonDialog(
        ModelContext::Format(Text("confirmRecoverStemina1"), {std::to_string(GameConfig::manaCost4Bonus), ve->Name()}),
        [this, restored, report] {
            auto u = CurrentUserDataSys();
            // Mana is checked on confirmation, so too little of it ends the action before anything
            // is taken, reported or restored.
            if (!u || !ve || !u->CheckEnoughMana(GameConfig::manaCost4Bonus)) return;
            u->TryUseMana(GameConfig::manaCost4Bonus);
            report("diamond");
            restored();
        });
}

// One chat in ten lifts the mood a point; it is saved with the next change.
void StaffDetailFrame::ChatMsg() {
    if (!ve || !ve->Cfg()) return;
    // The mood level picks the line, so it is read before the roll can raise the mood. With no
    // line for that level the roll still takes place, as Say runs the callback directly.
    Say(kChatContext + ve->GetMoodLevel(), [this] {
        if (!ve || !SysUtil::Dice(10)) return;
        ve->ChangeMood(1);
        UIUtil::ShowToast(ModelContext::Format(Text("moodRecovered"), {ve->Name(), "1"}));
        CallWapperFunction("Refresh");
    });
}

// Buys the missing books with mana. Without a price from GetItemCostDiamond nothing is bought and
// the panel just closes; with too little mana the method returns early and the panel stays open.
void StaffDetailFrame::ConfirmBuyBookMsg() {
    auto user = CurrentUserDataSys();
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (!user || !ve) return;
    const int32_t kind = ve->type == 1 ? 2 : 1;
    if (g && g->PurchaseMgr() && g->PurchaseMgr()->GetItemCostDiamond(kind)) {
        if (!user->CheckEnoughMana(user->notEnoughCoin_mana)) return;
        user->CostMana(user->notEnoughCoin_mana);
        user->AddTrainBook(user->notEnoughCoin_coin, kind);
        CallWapperFunction("RefreshTrainBook");
    }
    CallWapperFunction("HideBuyBook");
}

void StaffDetailFrame::OnConfirmFire() {
    auto user = CurrentUserDataSys();
    if (!user || !ve) return;
    if (!user->FireEmployee(ve)) {
        // On duty: the fire waits for the next day change, shown as a pending job change.
        CallWapperFunction("RefreshJobChange");
        return;
    }
    // Set before the message goes out, because the close branch in Handle reads it to decide on
    // the recount.
    bChanged = true;
    MsgSender::Send(std::make_shared<QuickParamMsg>("CloseStaffDetailMsg"));
}

// Through the company's crew in stored order, wrapping around; from someone no
// longer listed, previous gives the last and next the second (the first when alone).
void StaffDetailFrame::Step(int delta) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const auto& all = user->Company().allEmployees;
    const int32_t n = all.Count();
    if (n == 0) return;
    int32_t at = -1;
    for (int32_t i = 0; i < n; ++i)
        if (all[i] == ve) at = i;
    int32_t next = 0;
    // Adding n before the second % keeps the index from going negative: with five employees,
    // previous from 0 gives (-1 + 5) % 5 = 4, and next from 4 gives 5 % 5 = 0.
    if (at < 0) next = delta < 0 ? n - 1 : std::min(1, n - 1);
    else next = ((at + delta) % n + n) % n;
    // bChanged is left alone, so a change made to one employee still counts when the frame is
    // closed on another.
    ve = all[next];
    CallWapperFunction("Refresh");
}
