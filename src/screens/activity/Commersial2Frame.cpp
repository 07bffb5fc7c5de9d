/*
 * Runs a sponsor campaign in which finished tasks pay lottery tickets, lottery tickets turn cards,
 * and campaign tickets buy shop goods. The availability test comes first: it fetches the server's
 * record, starts a new edition when the sub-type changed, and builds the task, shop and reward
 * lists. Ticket counts live in that record, not here, so each spending or claim is a request to
 * the server, and goods, saving and view refreshes wait in its reply. Replies can arrive after the
 * screen was closed or destroyed, which is why they look up Instance and the user again and reach
 * the view through CallOpenView.
 */
#include "screens/activity/Commersial2Frame.h"

#include "gui/ScreenWatch.h"
#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/MainTaskConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/CommersialInfo.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "online/AnalyticsUtil.h"
#include "online/HttpSender.h"
#include "online/IAPMgr.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/main/MainUIFrame.h"

#include "engine/core/Log.h"

#include <algorithm>

Commersial2Frame::Commersial2Frame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

Commersial2Frame::~Commersial2Frame() {
    // Cleared only while it still points here, so destroying an old frame does not wipe the
    // pointer to a newer one.
    if (Instance == this) Instance = nullptr;
}

void Commersial2Frame::OnActivated() {
    GUIFrame::OnActivated();
    GUIFrame::Active();
    // Both flags start false at each opening, so an effect or reset cut short by closing does not
    // carry over.
    bDoingEffect = false;
    bResetingBoard = false;
}

void Commersial2Frame::DeActive() {
    GUIFrame::DeActive();
    // Claims made on this screen change how many tasks can still be claimed, so the main screen's
    // dots are renewed on leaving.
    MainUIFrame::RefreshCommersialType1RedDots();
}

void Commersial2Frame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    // Wraps each handler so that a message arriving while the screen is not active is dropped.
    auto on = [this, mgr](const char* name, std::function<void(GUIMsg&)> f) {
        mgr->RegisterHandler(SysUtil::StringToHash(name), Handler(name, [this, f = std::move(f)](GUIMsg& m) {
                                 if (IsActive()) f(m);
                             }));
    };
    // A message of another type reads as 0 instead of failing.
    auto intOf = [](GUIMsg& m) {
        auto* q = dynamic_cast<QuickParamMsg*>(&m);
        return q ? q->_int : 0;
    };
    on("CloseCommersialMsg", [this](GUIMsg&) {
        if (Owner()) Owner()->DeActive(ID());
        MainUIFrame::RefreshCommerisalBtns();
    });
    on("ClickReward", [](GUIMsg&) {});
    on("ClickPeopleMsg", [this, intOf](GUIMsg& m) { CallWapperFunction("ShowPeopleDetail", intOf(m)); });
    on("HidePeopleMsg", [this](GUIMsg&) { CallWapperFunction("HidePeopleDetail"); });
    on("TryFlipMsg", [this](GUIMsg&) { TryFlip(); });
    // The message carries an item id, which is translated to the store's product id before buying.
    // A missing game, purchase manager or product ends in the same toast. No tickets are added
    // here.
    on("BuyLotteryTicketMsg", [intOf](GUIMsg& m) {
        Game* g = App::Game();
        IAPMgr* iap = g ? g->PurchaseMgr() : nullptr;
        auto product = iap ? iap->GetPurchaseItemByItemId(intOf(m)) : nullptr;
        if (!product) {
            UIUtil::ShowToast(StringResMgr::Current().GetMutiText("hintIvalidItem"));
            return;
        }
        iap->Buy(product->productId);
    });
}

void Commersial2Frame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    // These must be the names used in RegisterHandlers; a message added there has to be added here
    // too.
    for (const char* m :
         {"CloseCommersialMsg", "ClickReward", "ClickPeopleMsg", "HidePeopleMsg", "TryFlipMsg", "BuyLotteryTicketMsg"})
        mgr->UnRegisterHandler(SysUtil::StringToHash(m), Handler(m, [](GUIMsg&) {}));
}

void Commersial2Frame::CallOpenView(const std::string& op, const engine::Variant& param) {
    if (IsActive()) CallWapperFunction(op, param);
}

// ---- The record, the lists and availability ----

std::shared_ptr<CommersialInfo> Commersial2Frame::MyInfo() {
    auto user = CurrentUserDataSys();
    return user ? user->GetCommersialByCategory(category) : nullptr;
}

engine::DateTime Commersial2Frame::Now() {
    ::Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    // Without a clock this is tick 0, far before a normal opening time, so Available then answers
    // false. The Local kind matters because Available converts the value back to universal time.
    return engine::DateTime(clock ? clock->Now().Ticks() : 0, engine::DateTimeKind::Local);
}

bool Commersial2Frame::IsAvaialble() { return Instance && Instance->Available(); }

// More than a query: it renews `myInfo` at each call, may deal a board and save, and fills the
// lists on the first call that finds a record.
bool Commersial2Frame::Available() {
    auto user = CurrentUserDataSys();
    myInfo = MyInfo();
    if (!user || !myInfo) return false;
    const PBViewUser& u = *user->viewUser;
    // The sub-type kept in the user's data tells which edition the board belongs to. Storing the
    // new one and saving at once keeps later calls from dealing again.
    if (u.commersialType2SubType != myInfo->subType) {
        // A new edition plays on a new board.
        engine::IntArray board = u.commersialType2CardBoard, status = u.commersialType2CardBoardStatus;
        RefreshCardInfos(board, status);
        user->StartCommersial2Edition(myInfo->subType, board, status);
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    }
    // `crews` doubles as the mark that this block has run, since InitRewardCrew sets it before the
    // search for a match.
    if (!crews) {
        // Once per run: an edition seen first without a crew stays unavailable.
        InitRewardCrew();
        for (const RewardCrewInfo& c : *crews)
            if (c.subType == myInfo->subType) {
                currentRewardCrew = c;
                break;
            }
        if (!currentRewardCrew) return false;
        // Must stay after the crew test above, because InitItems dereferences `currentRewardCrew`.
        InitTasks();
        InitItems();
        InitItems4LotteryUsed();
        InitGameRewards();
        // Each instant with the zone's offset it has, summer time included.
        openDt = engine::DateTime::FromUnixSeconds(myInfo->startTick).ToLocalTime();
        endDt = engine::DateTime::FromUnixSeconds(myInfo->endTick).ToLocalTime();
        openTick = myInfo->startTick;
        endTick = myInfo->endTick;
    }
    if (!currentRewardCrew) return false;
    // In ticks from the epoch, so a server time outside the calendar compares rather than
    // saturating into it; the clock's local time goes back to its instant first.
    static constexpr int64_t kBound = 100'000'000'000;  // seconds, beyond any date
    // The clamp also keeps the multiplication in range: at ten million ticks a second the bound
    // gives 10^18, well below the 64-bit limit of about 9.2 * 10^18.
    auto ticksOf = [](int64_t s) { return std::clamp(s, -kBound, kBound) * engine::TimeSpan::TicksPerSecond; };
    const int64_t now = Now().ToUniversalTime().Ticks() - engine::DateTime::UnixEpochTicks;
    // Both ends are exclusive. With an opening at 1000 s and an end at 2000 s, the instants 1000
    // and 2000 answer false and 1500 answers true.
    return ticksOf(endTick) - now > 0 && now - ticksOf(openTick) > 0;
}

// An edition whose sub-type matches neither entry leaves `currentRewardCrew` empty, and with it
// the campaign unavailable.
void Commersial2Frame::InitRewardCrew() {
    crews = std::make_unique<std::vector<RewardCrewInfo>>(
        std::vector<RewardCrewInfo>{{1, 11069, 12069}, {2, 11072, 12072}});
}

// Builds the five tasks from a fixed table. `prevId` chains the larger goal behind the smaller:
// 23003 asks for 10 after 23002 asked for 5, so a fresh day starts with 23001, 23002 and 23004.
// The reward type is 1002 as for campaign tickets on the board, yet ClaimTask pays these counts as
// lottery tickets.
void Commersial2Frame::InitTasks() {
    struct Row {
        int32_t id, category, count, tickets;
        const char* name;
        int32_t prevId;
    };
    static const Row kRows[] = {{23001, 501, 1, 10, "taskName_21", 0},
                                {23002, 502, 5, 20, "taskName_22", 0},
                                {23003, 502, 10, 20, "taskName_22", 23002},
                                {23004, 503, 1, 20, "taskName_23", 0},
                                {23005, 503, 3, 30, "taskName_23", 23004}};
    tasks.clear();
    for (const Row& r : kRows) {
        auto t = std::make_shared<MainTaskConfig>();
        t->id = r.id;
        t->category = r.category;
        t->count = r.count;
        t->rewardType = 1002;
        t->rewardCount = r.tickets;
        t->name = r.name;
        t->prevId = r.prevId;
        tasks.push_back(std::move(t));
    }
}

// Each row starts with its price in campaign tickets, then reward type and count; for type 19 the
// count is the crew member's id. The position in the list is the `idx` BuyShopItem takes, so
// reordering rows changes what an index buys.
void Commersial2Frame::InitItems() {
    items = {{80, 7, 40, false},
             {80, 8, 1, false},
             {80, 6, 10, false},
             {300, 10, 1, false},
             {80, 4, 1, false},
             {4000, 19, currentRewardCrew->pilotId, false},
             {4000, 19, currentRewardCrew->hostressId, false},
             {80, 5, 1, false}};
}

// Here the price is not spent: it is the number of used lottery tickets at which the reward falls
// due. Keep the rows ascending, because rewards are taken in list order and the record stores just
// how many were taken.
void Commersial2Frame::InitItems4LotteryUsed() {
    items4LotteryUsed = {{50, 7, 100, true}, {150, 8, 10, true}, {300, 3, 50, true}};
}

// GetRewardByIdx finds these by position, and a type used here needs a case in GetItemReward, or
// it is logged and not paid.
void Commersial2Frame::InitGameRewards() {
    gameRewardList = {{1002, 10}, {1002, 15}, {1002, 20}, {1002, 50}, {7, 10}, {6, 2}};
}

// The pointer leads into the frame's own list, so it must not be kept beyond the frame or a
// rebuild of the list. An index out of range gives nullptr, which GetItemReward accepts.
const Reward* Commersial2Frame::GetRewardByIdx(int32_t idx) {
    if (!Instance || idx < 0 || idx >= static_cast<int32_t>(Instance->gameRewardList.size())) return nullptr;
    return &Instance->gameRewardList[static_cast<size_t>(idx)];
}

// ---- Tickets ----

namespace {
// A count of the campaign record, 0 without one.
int32_t Counter(int32_t CommersialInfo::*field) {
    auto info = Commersial2Frame::MyInfo();
    return info ? (*info).*field : 0;
}
}  // namespace

// Sub-type 5 gives 1 and sub-type 4 gives 0; a missing record also gives 0.
int32_t Commersial2Frame::TicketSurfix() { return Counter(&CommersialInfo::subType) % 4; }
int32_t Commersial2Frame::TicketCount() { return Counter(&CommersialInfo::ticketCount); }
// The record's numbered parameters: 1 holds the lottery tickets left, 2 those used, 3 the
// used-ticket rewards taken. The parameter requests below name them by the same numbers.
int32_t Commersial2Frame::LotteryTicketCount() { return Counter(&CommersialInfo::param1); }
int32_t Commersial2Frame::LotteryTicketUsedCount() { return Counter(&CommersialInfo::param2); }
int32_t Commersial2Frame::LotteryTicketRewardGot() { return Counter(&CommersialInfo::param3); }

namespace {
// The view's ticket refresh and effect once lottery tickets arrived.
void ShowLotteryTicketsGot(int32_t delta) {
    Commersial2Frame* f = Commersial2Frame::Instance;
    if (!f) return;
    f->CallOpenView("RefreshTicket");
    f->CallOpenView("ShowGetTicketVfx", delta);
    f->CallOpenView("RefreshTasks");
}
}  // namespace

// `delta` goes into the request and sizes the effect shown on agreement; a refusal changes nothing
// in the view.
void Commersial2Frame::GetTicket(int32_t delta, int32_t productId) {
    ScreenWatch::Note("Commersial2Frame::ticketsBought", delta);
    HttpSender::AddCommersialParam(
        category, 1, delta,
        [delta](bool agreed) {
            if (agreed) ShowLotteryTicketsGot(delta);
        },
        "productId", productId);
}

// Pays the tickets without entering the task in the done list or saving, which ClaimTask does in
// its reply.
void Commersial2Frame::GetTaskTicket(const MainTaskConfig& task) {
    const int32_t delta = task.rewardCount;
    HttpSender::AddCommersialParam(
        category, 1, delta,
        [delta](bool agreed) {
            if (agreed) ShowLotteryTicketsGot(delta);
        },
        "taskId", task.id);
}

// Once 23002 is in `done` it disappears and 23003 takes over; until then 23003 stays hidden even
// if its count was reached. Without a user the list is empty.
std::vector<std::shared_ptr<MainTaskConfig>> Commersial2Frame::TasksShown() const {
    std::vector<std::shared_ptr<MainTaskConfig>> shown;
    auto user = CurrentUserDataSys();
    if (!user) return shown;
    const auto& done = user->viewUser->commersialType2TaskDone;
    for (const auto& t : tasks) {
        if (done.Contains(t->id)) continue;
        if (t->prevId <= 0 || done.Contains(t->prevId)) shown.push_back(t);
    }
    return shown;
}

int32_t Commersial2Frame::ClaimableTaskCount() const {
    auto user = CurrentUserDataSys();
    if (!user) return 0;
    int32_t n = 0;
    // Counting over TasksShown keeps rewarded tasks and locked follow-ups out of the number.
    for (const auto& t : TasksShown())
        if (user->IsCommersialTaskDone(*t)) ++n;
    return n;
}

// True means that the request was sent, not that the tickets were paid. An id that is unknown,
// hidden, already rewarded or not finished is refused before anything is sent.
bool Commersial2Frame::ClaimTask(int32_t taskId) {
    auto user = CurrentUserDataSys();
    if (!user) return false;
    const auto shown = TasksShown();
    auto it = std::find_if(shown.begin(), shown.end(), [taskId](const auto& t) { return t->id == taskId; });
    if (it == shown.end() || !user->IsCommersialTaskDone(**it)) return false;
    // The shared pointer goes into the reply, so the task outlives a rebuild of the list in the
    // meantime.
    std::shared_ptr<MainTaskConfig> task = *it;
    const int32_t delta = task->rewardCount;
    // The task counts as taken only once the server paid it, so a lost reply loses nothing.
    HttpSender::AddCommersialParam(
        category, 1, delta,
        [task, delta](bool agreed) {
            if (!agreed) return;
            if (auto u = CurrentUserDataSys()) {
                // The reward is recorded before the view refresh below, so that RefreshTasks
                // already finds the task taken. A running campaign of category 1 gets the same
                // task recorded as well.
                u->GotCommersialTaskReward(*task, category);
                if (u->IsCommersialAvailable(1)) u->GotCommersialTaskReward(*task, 1);
            }
            ShowLotteryTicketsGot(delta);
            SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
            AnalyticsUtil::Track("CommersialTaskDone", "taskType", static_cast<int64_t>(task->category));
        },
        "taskId", task->id);
    return true;
}

bool Commersial2Frame::BuyShopItem(int32_t idx) {
    auto user = CurrentUserDataSys();
    if (!user || idx < 0 || idx >= static_cast<int32_t>(items.size())) return false;
    // A copy, because the reply uses the item after this call has returned.
    const PurchasableItem item = items[static_cast<size_t>(idx)];
    const StringResMgr& strings = StringResMgr::Current();
    if (item.rewardType == 19 && user->IsEmployeeAlreadyRecruited(item.rewardCount)) {
        UIUtil::ShowToast(strings.GetMutiText("commersialUI4"));
        return false;
    }
    // Holding exactly the price is enough: 80 tickets buy an item at 80.
    if (TicketCount() < item.price) {
        UIUtil::ShowToast(strings.GetMutiText("commersialUI5"));
        return false;
    }
    HttpSender::UseCommersialTicket(category, item.price, [item] {
        // Grant and save stand outside the Instance test, so goods already paid for arrive even if
        // the screen is gone. The grant comes before the save so that the save includes it.
        Commersial1Frame::GrantShopItem(item);
        if (Instance) {
            Instance->CallOpenView("RefreshRewards");
            Instance->CallOpenView("RefreshTicket");
        }
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
        // For a crew member the id is tracked, since type 19 alone would not tell the two apart;
        // other goods are tracked by type.
        AnalyticsUtil::Track("getCommersialReward", "rewardType",
                             static_cast<int64_t>(item.rewardType == 19 ? item.rewardCount : item.rewardType));
    });
    return true;
}

// `then` receives the answer either way, false included, and also runs when the frame no longer
// exists. The used-ticket check waits for the agreement because it reads the record's count of
// used tickets.
void Commersial2Frame::UseLotteryTicket(int32_t delta, std::function<void(bool)> then) {
    HttpSender::UseCommersialParam(category, 1, delta, [then = std::move(then)](bool agreed) {
        Commersial2Frame* f = Instance;
        if (agreed && f) {
            f->CallOpenView("RefreshTicket");
            f->CheckUsedTicketReward();
            f->CallOpenView("RefreshAddonRewards");
        }
        if (then) then(agreed);
    });
}

// Asks for at most one reward per call, and `usedRewardAsked` blocks a second request while one is
// open.
void Commersial2Frame::CheckUsedTicketReward() {
    auto info = MyInfo();
    if (!info || usedRewardAsked) return;
    for (size_t i = 0; i < items4LotteryUsed.size(); ++i) {
        // A row is due when enough tickets were used and its position is not below the number
        // taken. With 160 used and 1 taken, row 0 is skipped as taken, row 1 (150) is asked for,
        // and row 2 (300) has to wait.
        if (info->param2 < items4LotteryUsed[i].price || static_cast<int32_t>(i) < info->param3) continue;
        usedRewardAsked = true;
        HttpSender::AddCommersialParam(category, 3, 1, [](bool agreed) {
            Commersial2Frame* f = Instance;
            if (!f) return;
            // Released before the answer is looked at, so that a refused request can be tried
            // again at the next check.
            f->usedRewardAsked = false;
            auto user = CurrentUserDataSys();
            auto c = MyInfo();
            if (!agreed || !user || !c) return;
            // The reward the server's count says was taken now: each one at most once.
            const int32_t taken = c->param3;
            if (taken < 1 || taken > static_cast<int32_t>(f->items4LotteryUsed.size())) return;
            // The count starts at 1 and the list at 0: a count of 2 after the reply pays row 1,
            // ten of type 8.
            const PurchasableItem& r = f->items4LotteryUsed[static_cast<size_t>(taken - 1)];
            // A type added to `items4LotteryUsed` needs its own case here to be paid.
            switch (r.rewardType) {
                case 8: user->ChangeRemoteDice(r.rewardCount); break;
                case 7: user->IncreaseEnergy(r.rewardCount, false); break;
                case 3: user->TryAddMana(r.rewardCount, GameConfig::ManaWay::mw_dailyTask); break;
                default: break;
            }
            UIUtil::ShowUnlockNotification(r.rewardType, r.rewardCount);
            AnalyticsUtil::Track("gotCommersialLotteryTicketsUsedReward", "reward", static_cast<int64_t>(taken));
            SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
            f->CallOpenView("RefreshAddonRewards");
        });
        return;
    }
}

// Types 6 and 7 change the user's data at once, while 1002 goes through the server and shows when
// it replies. A null reward or a missing user does nothing.
void Commersial2Frame::GetItemReward(const Reward* reward) {
    auto user = CurrentUserDataSys();
    if (!reward || !user) return;
    switch (reward->rewardType) {
        case 6: user->AddSteminaDrink(reward->rewardCount); break;
        case 7: user->IncreaseEnergy(reward->rewardCount, false); break;
        case 1002:
            // The server adds the card's tickets; the count shown is its total.
            HttpSender::AddCommersialTicket(category, reward->rewardCount, 0, [] {
                if (Instance) Instance->CallOpenView("RefreshTicket");
            });
            break;
        default: engine::Log::Warning("campaign board: reward type {} is not paid", reward->rewardType); break;
    }
}
