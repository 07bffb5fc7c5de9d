/*
 * Runs the first ticket campaign's window: its messages, its fixed tasks and shop items, its
 * opening dates and the spending of tickets. IsAvaialble does the setup as well as the test,
 * filling the lists on its first call that finds a campaign, so tasks and items are empty until
 * then. Tickets are changed through HttpSender requests, and goods are handed over in the callback
 * given to the request, not when the player taps. The static functions reach the frame through
 * Instance and the player through CurrentUserDataSys, and cope with either being null.
 */
#include "screens/activity/Commersial1Frame.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/SysUtil.h"
#include "model/CommersialInfo.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"
#include "design/GameDesignHolder.h"
#include "design/MainTaskConfig.h"
#include "design/NPCDialog.h"
#include "design/PeopleConfig.h"
#include "model/PurchasableItem.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "online/HttpSender.h"
#include "screens/main/MainUIFrame.h"

Commersial1Frame::Commersial1Frame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

Commersial1Frame::~Commersial1Frame() {
    // A newer frame may have taken over Instance already, and its pointer must not be wiped.
    if (Instance == this) Instance = nullptr;
}

void Commersial1Frame::OnActivated() {
    GUIFrame::OnActivated();
    // The window plays its opening effect once more.
    GUIFrame::Active();
    CallWapperFunction("Init");
}

void Commersial1Frame::DeActive() {
    GUIFrame::DeActive();
    // Tickets or tasks may have changed while the window was open, so the main screen's dots are
    // refreshed on closing.
    MainUIFrame::RefreshCommersialType1RedDots();
}

void Commersial1Frame::CallView(const std::string& op, const engine::Variant& arg) {
    // The view is called only while the frame is active; messages that arrive at other times are
    // dropped.
    if (IsActive()) CallWapperFunction(op, arg);
}

namespace {
// UnRegisterHandlers walks this list, so it must name every message registered below. One left out
// would stay registered with a handler that holds this frame's pointer.
const char* const kMessages[] = {"CloseCommersialMsg", "ClickReward", "ClickPeopleMsg", "HidePeopleMsg"};
int32_t IntOf(GUIMsg& m) {
    auto* q = dynamic_cast<QuickParamMsg*>(&m);
    // A message of another type counts as 0, which for CloseCommersialMsg means refresh without
    // closing.
    return q ? q->_int : 0;
}
}  // namespace

void Commersial1Frame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("CloseCommersialMsg"), Handler("CloseCommersialMsg", [this](GUIMsg& m) {
                             if (!IsActive()) return;
                             // Only the value 1 closes the window; the main screen's campaign
                             // buttons are refreshed for other values too.
                             if (IntOf(m) == 1 && Owner()) Owner()->DeActive(ID());
                             MainUIFrame::RefreshCommerisalBtns();
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash("ClickReward"), Handler("ClickReward", [](GUIMsg&) {}));
    mgr->RegisterHandler(SysUtil::StringToHash("ClickPeopleMsg"), Handler("ClickPeopleMsg", [this](GUIMsg& m) {
                             CallView("ShowPeopleDetail", engine::Variant(IntOf(m)));
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash("HidePeopleMsg"),
                         Handler("HidePeopleMsg", [this](GUIMsg&) { CallView("HidePeopleDetail"); }));
}

void Commersial1Frame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    for (const char* m : kMessages) mgr->UnRegisterHandler(SysUtil::StringToHash(m), Handler(m, [](GUIMsg&) {}));
}

void Commersial1Frame::InitRewardCrew() {
    // One row for each edition's subType, with the two employees it offers: subType 2 brings 11066
    // and 12066.
    crews = std::vector<RewardCrewInfo>{{1, 11065, 12065}, {2, 11066, 12066}, {3, 11067, 12067}, {4, 11068, 12068}};
}

void Commersial1Frame::InitTasks() {
    struct Row {
        int32_t id, category, count, tickets;
        const char* name;
        int32_t prevId;
    };
    // A prevId other than 0 names the task that comes before: 23003 asks for 10 in category 502
    // and follows 23002, which asks for 5. Both share the text taskName_22.
    static const Row kRows[] = {
        {23001, 501, 1, 1, "taskName_21", 0},      {23002, 502, 5, 8, "taskName_22", 0},
        {23003, 502, 10, 8, "taskName_22", 23002}, {23004, 503, 1, 10, "taskName_23", 0},
        {23005, 503, 3, 10, "taskName_23", 23004}, {23006, 504, 20, 3, "taskName_24", 0},
        {23007, 504, 50, 3, "taskName_24", 23006}, {23008, 505, 3, 5, "taskName_25", 0},
        {23010, 506, 80, 5, "taskName_26", 0},     {23011, 506, 200, 5, "taskName_26", 23010},
    };
    // Cleared first, so a repeated call does not double the list.
    tasks.clear();
    for (const Row& r : kRows) {
        auto t = std::make_shared<MainTaskConfig>();
        t->id = r.id;
        t->category = r.category;
        t->count = r.count;
        t->rewardType = 1001;
        // Both reward counts get the same number of tickets.
        t->rewardCount = t->rewardCount4IAP = r.tickets;
        t->name = r.name;
        t->prevId = r.prevId;
        tasks.push_back(std::move(t));
    }
}

void Commersial1Frame::InitItems() {
    // Needs currentRewardCrew to be set first, as the two middle items are that edition's
    // employees. For reward type 19 the count field carries an employee id, which is how
    // BuyShopItem and GrantShopItem read it.
    items = {{5, 4, 1, false},
             {100, 19, currentRewardCrew.pilotId, false},
             {100, 19, currentRewardCrew.hostressId, false},
             {5, 5, 1, false}};
}

namespace {
// The server's instant `seconds` in local time, in ticks, with the zone's offset at that
// instant (summer time included); bounded so a wild server value cannot overflow.
int64_t LocalTicksOfUnixSeconds(int64_t seconds) {
    constexpr int64_t kBound = 400000000000LL;  // beyond the calendar both ways
    // At ten million ticks to a second, the bound gives 4e18 ticks, which with the epoch added
    // still fits below the 64-bit limit of about 9.2e18.
    const int64_t s = std::clamp(seconds, -kBound, kBound);
    const int64_t utc = engine::DateTime::UnixEpochTicks + s * engine::TimeSpan::TicksPerSecond;
    return utc + engine::DateTime::LocalOffsetTicksAtUtc(utc);
}
}  // namespace

const std::vector<std::shared_ptr<MainTaskConfig>>& Commersial1Frame::Tasks() {
    // Static, so the returned reference stays valid when there is no frame.
    static const std::vector<std::shared_ptr<MainTaskConfig>> none;
    return Instance ? Instance->tasks : none;
}

// More than a test: it refreshes myInfo, starts and saves a new edition when the subType has
// changed, and builds the lists on first use. False means no player, frame, campaign, matching
// crew or clock, or a time outside the opening dates.
bool Commersial1Frame::IsAvaialble() {
    auto user = CurrentUserDataSys();
    Commersial1Frame* self = Instance;
    if (!user || !self) return false;
    self->myInfo = user->GetCommersialByCategory(self->category);
    // This copy keeps the record alive to the end of the function, whatever the calls below do to
    // the player's data.
    const std::shared_ptr<CommersialInfo> info = self->myInfo;
    if (!info) return false;
    // Saves only when the edition differs from the player's stored one, so repeated calls do not
    // write the save each time.
    if (info->subType != user->viewUser->commersialType1SubType) {
        user->StartCommersial1Edition(info->subType);
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    }
    if (!self->crews) {
        // Once a run: an edition without its crew stays unavailable until the next start,
        // and the lists and dates of the first edition seen stay too.
        self->InitRewardCrew();
        auto crew = std::find_if(self->crews->begin(), self->crews->end(),
                                 [&](const RewardCrewInfo& c) { return c.subType == info->subType; });
        // The crews are filled by now but the tasks are not, so later calls take the branch below
        // for empty tasks and return false too.
        if (crew == self->crews->end()) return false;
        self->currentRewardCrew = *crew;
        self->InitTasks();
        self->InitItems();
        self->openTicks = LocalTicksOfUnixSeconds(info->startTick);
        self->endTicks = LocalTicksOfUnixSeconds(info->endTick);
        // The calendar type gets ticks held within its range; openTicks and endTicks keep the raw
        // values for the comparison at the end.
        auto onCalendar = [](int64_t t) {
            return engine::DateTime(std::clamp<int64_t>(t, 0, engine::DateTime::MaxTicks), engine::DateTimeKind::Local);
        };
        self->openDt = onCalendar(self->openTicks);
        self->endDt = onCalendar(self->endTicks);
    } else if (self->tasks.empty()) {
        return false;
    }
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    if (!clock) return false;
    // Compared unclamped: a date before the calendar's start still lies before now.
    const int64_t now = clock->Now().Ticks();
    // Both ends are exclusive: at the exact opening or closing tick the campaign counts as closed.
    return self->endTicks - now > 0 && now - self->openTicks > 0;
}

int32_t Commersial1Frame::TicketSurfix() {
    auto user = CurrentUserDataSys();
    auto info = user ? user->GetCommersialByCategory(1) : nullptr;
    // Maps the subType onto pictures 1 to 4 in a cycle: 3 gives 3, 4 gives 4 and 5 gives 1. With
    // no campaign the result is 4.
    const int32_t n = info ? info->subType % 4 : 0;
    return n == 0 ? 4 : n;
}

int32_t Commersial1Frame::TicketCount() {
    auto user = CurrentUserDataSys();
    auto info = user ? user->GetCommersialByCategory(1) : nullptr;
    return info ? info->ticketCount : 0;
}

// True means only that the request was sent. The grant is handed to HttpSender, so a caller must
// not give the goods on the return value.
bool Commersial1Frame::UseTicket(int32_t cost, std::function<void()> grant) {
    if (TicketCount() < cost) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("commersialUI5"));
        return false;
    }
    // The count is lowered by the server's reply, and the goods follow it.
    HttpSender::UseCommersialTicket(1, cost, std::move(grant));
    return true;
}

void Commersial1Frame::GetTicket(int32_t taskId, std::function<void()> paid) {
    HttpSender::AddCommersialTicket(1, 0, taskId, std::move(paid));
}

bool Commersial1Frame::BuyShopItem(int32_t category, const PurchasableItem& item, std::function<void()> paid) {
    auto user = CurrentUserDataSys();
    if (!user) return false;
    const StringResMgr& strings = StringResMgr::Current();
    // Tested before the price, so a player who already has this employee is told so even when
    // short of tickets.
    if (item.rewardType == 19 && user->IsEmployeeAlreadyRecruited(item.rewardCount)) {
        UIUtil::ShowToast(strings.GetMutiText("commersialUI4"));
        return false;
    }
    auto info = user->GetCommersialByCategory(category);
    if (!info || info->ticketCount < item.price) {
        UIUtil::ShowToast(strings.GetMutiText("commersialUI5"));
        return false;
    }
    // The item is captured by value because the callback may run after the caller's reference has
    // gone. The save comes last, so it includes what the grant and the paid callback changed.
    HttpSender::UseCommersialTicket(category, item.price, [item, paid = std::move(paid)] {
        GrantShopItem(item);
        if (paid) paid();
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    });
    return true;
}

void Commersial1Frame::GrantShopItem(const PurchasableItem& item) {
    // Fetched afresh instead of being captured with the request, as the player's data may have
    // gone before the reply arrived.
    auto user = CurrentUserDataSys();
    if (!user) return;
    const int32_t n = item.rewardCount;
    switch (item.rewardType) {
        // Types 4 and 5 make the same call and differ only in the second argument, 1 or 2.
        case 4: user->AddTrainBook(n, 1); break;
        case 5: user->AddTrainBook(n, 2); break;
        case 6: user->AddSteminaDrink(n); break;
        case 7: user->IncreaseEnergy(n, false); break;
        case 8: user->ChangeRemoteDice(n); break;
        case 10: user->GetSaveTimeCard(); break;
        case 19: {
            // Here n is an employee id, not an amount. An employee who could not be added gets no
            // greeting, and one who was added is greeted by a dialog, if a line is found, in place
            // of the notification below.
            if (!user->AddNewEmployee(n)) return;
            auto person = GameDesignHolder::Current().GetPeopleConfig(n);
            if (auto line = person ? GameDesignHolder::Current().GetRandomNPCDialog(person->type, 1) : nullptr)
                UIUtil::ShowNPCDialog(StringResMgr::Current().GetMutiText(line->text), n, nullptr);
            return;
        }
        // An unknown type grants nothing, so it must not reach the notification.
        default: return;
    }
    UIUtil::ShowUnlockNotification(item.rewardType, n);
}
