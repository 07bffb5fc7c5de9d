/*
 * Pays out the sign-in reward, the slot machine's doubled win and the prize wheel, and drives the
 * view by operation name. Messages reach the handlers, which test the user data and then call a
 * method here or ask for an advert. Currency rewards queue their visual effect with AddDataChanged
 * before the balance call, while unlock rewards open a notice and save directly. A spin runs in
 * two halves: StartLottery draws the slot and hands over to the view, and OnLotteryDone pays it
 * when the view reports back. Both reward tables are filled in Active, so they are empty until the
 * first activation.
 */
#include "screens/activity/EventEntranceFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/UnlockConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/LocalizationLabels.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/UnlockNotificationFrame.h"
#include "screens/main/MainUIFrame.h"

#include "engine/core/Random.h"

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// Without an app or a game this answers false, so callers take the advert path.
bool SkipAdvert() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g && g->SkipAdv();
}
void RewardAd(const char* placement) {
    if (AdsMgr* ads = AdsMgr::instance) ads->TryShowRewardAd(placement);
}
bool PurchasesOn() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g && g->IsIAPEnabled();
}
// Ten diamonds where purchases are on, fifty where they are not.
int32_t Diamonds() { return PurchasesOn() ? 10 : 50; }
// These names have to match the ones RegisterHandlers passes to `on`. A message added there but
// not here would stay registered after UnRegisterHandlers, with a handler that still captures this
// frame.
const char* const kMessages[] = {"BtnCloseEventMsg",          "GetSignInRewardMsg",        "Adv2DoubleSignInConfirmMsg",
                                 "Adv2DoubleSignInCancelMsg", "OnSignInRewardAdvCloseMsg", "BtnStartTigerMachineMsg",
                                 "BtnAddTicketMsg",           "OnTigerMachineAdvCloseMsg", "StartLotteryMsg"};
}  // namespace

EventEntranceFrame::EventEntranceFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    // The first frame built keeps the slot; a second one leaves it alone, and the destructor
    // clears it only for the frame that holds it.
    if (!Instance) Instance = this;
}

EventEntranceFrame::~EventEntranceFrame() {
    if (Instance == this) Instance = nullptr;
}

void EventEntranceFrame::CallView(const std::string& op, const engine::Variant& arg) {
    // Calls made while the frame is inactive are dropped, so callbacks that run late need no check
    // of their own.
    if (IsActive()) CallWapperFunction(op, arg);
}

void EventEntranceFrame::Active() {
    GUIFrame::Active();
    // The tables are rebuilt on each activation because their diamond amounts depend on whether
    // purchases are on at that moment. This also puts the wheel back to its resting state.
    InitRewards();
    InitLotteryRewards();
    MainUIFrame::ShowTaskBar();
    MainUIFrame::RefreshSignInBtn();
}

void EventEntranceFrame::DeActive() {
    GUIFrame::DeActive();
    MainUIFrame::ShowTaskBar();
    MainUIFrame::RefreshSignInBtn();
}

void EventEntranceFrame::InitRewards() {
    // The entry for day 0 stands last because the seventh sign-in gives 7 % 7 = 0. For types above
    // 2 the payout does not read the count.
    rewards = {{1, 2, Diamonds()}, {2, 114003, 1},     {3, 0, 1},     {4, 117001, 1},
               {5, 114003, 1},     {6, 2, Diamonds()}, {0, 114005, 1}};
}

void EventEntranceFrame::InitLotteryRewards() {
    // Slots are numbered from 1 but looked up by index, so slot 1, the top reward, is index 0.
    // StartLottery names slots by these numbers, so reordering the table changes the odds of each
    // prize.
    lotteryRewards = {{1, 114005, 1}, {2, 1, 100}, {3, 2, Diamonds()}, {4, 117001, 1},
                      {5, 0, 1},      {6, 1, 200}, {7, 2, Diamonds()}, {8, 117001, 1}};
    bLotteryRotating = false;
    lotteryRewardIdx = 1;
}

// The result points into `rewards` and is valid only until InitRewards fills the table again. It
// is null without a user or before the table is filled. Nine sign-in days give 9 % 7 = 2, the
// entry of type 114003.
const EventEntranceFrame::Reward* EventEntranceFrame::TodayReward() const {
    auto user = CurrentUserDataSys();
    if (!user) return nullptr;
    const int32_t day = user->viewUser->signInDays % 7;
    for (const Reward& r : rewards)
        if (r.day == day) return &r;
    return nullptr;
}

void EventEntranceFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    // Wraps each operation so that it runs only while the frame is active. The operations are
    // plain function pointers and cannot capture, which is why the frame is passed in as an
    // argument.
    auto on = [this, mgr](const char* name, void (*op)(EventEntranceFrame&)) {
        mgr->RegisterHandler(SysUtil::StringToHash(name), Handler(name, [this, op](GUIMsg&) {
                                 if (IsActive()) op(*this);
                             }));
    };
    on("BtnCloseEventMsg", [](EventEntranceFrame& f) {
        // The frame cannot be closed by its button during a spin; OnLotteryDone clears the flag
        // once the slot is settled.
        if (f.bLotteryRotating) return;
        MainUIFrame::RefreshSignInRewardRedDots();
        if (f.Owner()) f.Owner()->DeActive(f.ID());
    });
    on("GetSignInRewardMsg", [](EventEntranceFrame& f) {
        auto user = CurrentUserDataSys();
        if (!user) return;
        bool got = false;
        // A day without an entry counts as not taken. The view operation toggles the doubling
        // group, so the same call opens it here and closes it after payment.
        if (user->viewUser->signinRewardGotStatus.TryGetValue(user->viewUser->signInDays, got) && got)
            UIUtil::ShowToast(Text("sys_hint_alreadyGot"));
        else f.CallView("ShowSignInRewardDoubleGroup");
    });
    on("Adv2DoubleSignInConfirmMsg", [](EventEntranceFrame& f) {
        // When adverts are skipped the double reward is paid at once. Otherwise payment waits for
        // OnSignInRewardAdvCloseMsg.
        if (SkipAdvert()) f.GetSignInReward(2);
        else RewardAd("tigerMachineReward");
    });
    on("Adv2DoubleSignInCancelMsg", [](EventEntranceFrame& f) { f.GetSignInReward(1); });
    on("OnSignInRewardAdvCloseMsg", [](EventEntranceFrame& f) { f.GetSignInReward(2); });
    on("BtnStartTigerMachineMsg", [](EventEntranceFrame&) {
        if (AdsMgr* ads = AdsMgr::instance) ads->TryLoadRewardAd("tigerMachineReward");
        UIUtil::ShowCommonDialog(
            Text("sys_hint_startTigermachine"), [] {}, [] {});
    });
    on("BtnAddTicketMsg", [](EventEntranceFrame&) {
        // The price is fixed before the dialog opens and captured by value, so the amount shown is
        // the amount charged.
        const int32_t cost =
            PurchasesOn() ? GameConfig::manaCostForTigerMachineTicketIAP : GameConfig::manaCostForTigerMachineTicket;
        UIUtil::ShowCostDialog(
            Text("sys_hint_buyTicket"), Text("tigerMachine"), 0, cost, Text("confirm"), Text("cancel"),
            [cost] {
                auto user = CurrentUserDataSys();
                if (!user || !user->CheckEnoughMana(cost)) return;
                // The callback is queued before the mana is spent, so it is already in place when
                // the balance changes. It looks up the user and Instance afresh instead of
                // capturing them, since either may be gone by the time it runs.
                user->AddDataChanged([] {
                    auto u = CurrentUserDataSys();
                    if (!u) return;
                    u->AddTigerMachineTicket();
                    if (Instance) Instance->CallView("InitPage2");
                });
                user->TryUseMana(cost);
            },
            [] {});
    });
    on("OnTigerMachineAdvCloseMsg", [](EventEntranceFrame& f) { f.TigerMachineRewardDoubled(); });
    on("StartLotteryMsg", [](EventEntranceFrame& f) {
        auto user = CurrentUserDataSys();
        if (f.bLotteryRotating || !user) return;
        // The daily limit is tested before the tickets, so a ticket does not buy a spin beyond it.
        if (user->viewUser->lotteryTimes >= GameConfig::maxLotteryPerDay) {
            UIUtil::ShowToast(Text("sys_hint_cantDoMoreToday"));
            return;
        }
        if (user->viewUser->lotteryTickets > 0 || SkipAdvert()) f.StartLottery();
        else RewardAd("getDiamond");
    });
}

void EventEntranceFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    for (const char* m : kMessages) mgr->UnRegisterHandler(SysUtil::StringToHash(m), Handler(m, [](GUIMsg&) {}));
}

void EventEntranceFrame::ShowFunctionNotice(int32_t functionId, int32_t level) {
    // The notice list and its flag are set before the screen is activated, so the screen opens
    // with this single entry.
    UnlockConfig entry;
    entry.functionId = functionId;
    entry.level = level;
    UnlockNotificationFrame::unlockFunctions = {};
    UnlockNotificationFrame::unlockFunctions->push_back(entry);
    if (UnlockNotificationFrame::Instance) UnlockNotificationFrame::Instance->bPendingReturn = false;
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::UnlockNotification);
}

void EventEntranceFrame::GetSignInReward(int32_t coef) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const PBViewUser& u = *user->viewUser;
    bool got = false;
    // Confirm, cancel and advert close all end here, so the test is repeated to keep a day that is
    // already marked from being paid again.
    if (u.signinRewardGotStatus.TryGetValue(u.signInDays, got) && got) {
        UIUtil::ShowToast(Text("sys_hint_alreadyGot"));
        return;
    }
    const Reward* today = TodayReward();
    if (!today) return;
    const Reward r = *today;
    // The view multiplies the shown amount by this field, so it has to be set before the queued
    // effect can run.
    signInCoef = coef;
    user->TakeEventSignIn();
    // With purchases off, day 1 holds 50 diamonds and a coefficient of 2 pays 100. Type 0 matches
    // neither branch: the sign-in is taken and nothing is paid.
    if (r.type == 1 || r.type == 2) {
        const int32_t day = u.signInDays % 7;
        user->AddDataChanged([day] {
            if (!Instance) return;
            Instance->CallView("GetSignInRewardVfx", engine::Variant(day));
            Instance->CallView("RefreshPage1");
            Instance->CallView("ShowSignInRewardDoubleGroup");
        });
        if (r.type == 2) user->TryAddMana(r.count * coef, GameConfig::ManaWay::mw_signIn);
        else user->TryAddMoney(r.count * coef, GameConfig::CoinWay::cw_signIn);
    } else if (r.type > 2) {
        // No balance call is made on this path, so the view is refreshed and the data saved here.
        ShowFunctionNotice(r.type, coef);
        CallView("RefreshPage1");
        CallView("ShowSignInRewardDoubleGroup");
        SaveLoadMgr::SaveUserData(0);
    }
}

void EventEntranceFrame::StartLottery() {
    bLotteryRotating = true;
    lastLotteryRewardIdx = lotteryRewardIdx;
    engine::Random& rnd = engine::Random::Shared();
    const int32_t r = rnd.Range(0, 100);
    auto either = [&rnd](int32_t a, int32_t b) { return rnd.Range(0, 2) == 0 ? a : b; };
    int32_t slot = 0;
    // The values 86 to 93 share the two diamond slots, 76 to 85 give the empty slot 5, 61 to 75
    // share the two unlock slots, and everything below goes to the money slots 2 and 6.
    if (r > 93) slot = 1;
    else if (r >= 86) slot = either(3, 7);
    else if (r >= 76) slot = 5;
    else if (r >= 61) slot = either(4, 8);
    else slot = either(2, 6);
    auto user = CurrentUserDataSys();
    if (user && user->viewUser->lotteryTotalTimes > 0) {
        // The top slot grows likelier with every spin until it has come up.
        const PBViewUser& u = *user->viewUser;
        const int32_t c = u.lotteryTotalTimes;
        // Before the first top reward the value is 25 per spin, so 2 spins give 50. Afterwards 12
        // spins with one top reward give 120 - 100 = 20, while 5 spins give -50, which is raised
        // to 1. A successful roll overrides the slot drawn above.
        int32_t d = u.lotteryTopRewardTimes <= 0 ? c * 25 : c * 10 - u.lotteryTopRewardTimes * 100;
        if (d < 0) d = 1;
        if (SysUtil::Dice(d)) slot = 1;
    }
    // The index must be stored before the view is called: the view derives the wheel's angle from
    // it, and without a wheel tween it calls OnLotteryDone before this call returns.
    lotteryRewardIdx = slot - 1;
    CallView("StartLottery");
}

void EventEntranceFrame::OnLotteryDone() {
    auto user = CurrentUserDataSys();
    // With no user or no matching slot nothing is paid, but the flag is still released so that the
    // frame can be closed and spun again.
    if (!user || lotteryRewardIdx < 0 || lotteryRewardIdx >= static_cast<int32_t>(lotteryRewards.size())) {
        bLotteryRotating = false;
        return;
    }
    // The spin is booked before the final RefreshLotteryStart, which reads the tickets and the
    // spin count. The argument tells whether the top slot came up.
    user->UseEventLotterySpin(lotteryRewardIdx == 0);
    // The reward is copied, so the queued effect does not depend on the table or on this frame
    // still existing.
    const Reward r = lotteryRewards[static_cast<size_t>(lotteryRewardIdx)];
    if (r.type == 1 || r.type == 2) {
        user->AddDataChanged([r] { UIUtil::ShowGetRewardVfx(r.type, r.count, engine::Vector3(0.0f)); });
        if (r.type == 2) user->TryAddMana(r.count, GameConfig::ManaWay::mw_lottery);
        else user->TryAddMoney(r.count, GameConfig::CoinWay::cw_lottery);
    } else if (r.type > 2) {
        ShowFunctionNotice(r.type, 1);
        SaveLoadMgr::SaveUserData(0);
    }
    bLotteryRotating = false;
    CallView("RefreshLotteryStart");
}

void EventEntranceFrame::TigerMachineRewardDoubled() {
    // The toast names the doubled total, but only one more share is added below: a win of 300
    // shows 600 and adds 300.
    UIUtil::ShowToast(LocalizationLabels::Format("sys_hint_rewardDoubled", std::to_string(reward * 2)));
    auto user = CurrentUserDataSys();
    if (reward > 0 && user) {
        user->TryAddMoney(reward, GameConfig::CoinWay::cw_tigerMachine);
        user->AddTigerMachineTodayReward(reward);
    }
    CallView("InitPage2");
}

void EventEntranceFrame::OnConfirmPlayAdv() {
    // On the advert path the win is added later, by the handler of OnTigerMachineAdvCloseMsg.
    if (SkipAdvert()) TigerMachineRewardDoubled();
    else RewardAd("tigerMachineReward");
}

void EventEntranceFrame::OnCancelPlayAdv() { CallView("InitPage2"); }

void EventEntranceFrame::OnQuizContestQuit() { CallView("InitPage4"); }
