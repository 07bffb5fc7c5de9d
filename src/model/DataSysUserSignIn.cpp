// The daily reset, the login reward list, the weekly sign-in, the time-limited
// packs, the mail list, the campaign records and the first-day revenue events.
#include "model/GuideHooks.h"
#include "model/DataSysUser.h"

#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "model/CommersialInfo.h"
#include "model/MailData.h"
#include "model/AnalyticsHooks.h"
#include "model/RulesHooks.h"
#include "model/OnlineHooks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Resets the player's daily counters, keeps the lists behind sign-in rewards, limited packs, mail
// and campaigns, and reports first-day revenue. Server time enters through UpdateServerDateTime,
// and CalcSignIn compares it with the stored check date to decide whether a new day has begun;
// packs and campaigns read other clocks. Ad and purchase revenue gather in
// advAndPurchaseValueToday, which the daily reset clears and Check2SendCustomEvent turns into
// events. Day arithmetic is done in ticks of 100 ns, so a day is 24 * 3600 * 10,000,000 of them.
constexpr int64_t kTicksPerDay = 864000000000LL;

// Whole days from 00:00 of a stored date to t; a date never stored counts as long ago.
int64_t DaysSince(int32_t y, int32_t m, int32_t d, int64_t t) {
    // The huge value makes both callers see a new day: it fails the "== 0" test and passes the ">=
    // 1" test.
    if (!engine::DateTime::IsValidDate(y, m, d)) return INT32_MAX;
    // Integer division drops the part day: 23:59 on the stored date gives 0, and 00:00 on the next
    // date gives 1.
    return (t - engine::DateTime(y, m, d).Ticks()) / kTicksPerDay;
}
}  // namespace

void DataSysUser::SendAttributionEvent(const std::string& name) {
    RulesHooks::Analytics().SendAttributionEvent(name);
    RulesHooks::Online().SendToPlatform("fbEvt", {{"event", name}});
}

void DataSysUser::UpdateServerDateTime(int64_t dtTicks) {
    // Stored first, because CalcSignIn reads the day from serverDt.
    serverDt = dtTicks;
    CalcSignIn();
}

void DataSysUser::CalcSignIn() {
    auto& u = *viewUser;
    // Already checked on this date, so further time updates on the same day leave the counters
    // alone.
    if (DaysSince(u.lastCheckYear, u.lastCheckMonth, u.lastCheckDay, serverDt) == 0) return;
    const engine::DateTime now(serverDt);
    u.lastCheckYear = now.Year();
    u.lastCheckMonth = now.Month();
    u.lastCheckDay = now.Day();
    // OnAdDone and OnPurchaseDone report nothing once this is above 0.
    u.loginDayz += 1;
    // Measured from the last sign-in, not from the last check, so a player who has already signed
    // in on this date is not flagged.
    u.bNewDayLogin = DaysSince(u.signInYear, u.signInMonth, u.signInDay, serverDt) >= 1;
    // Passing true opens the next unclaimed slot; a refresh with false updates only the claimed
    // marks.
    RrefreshRewardAvailablilities(true);

    u.lotteryTickets = 1;
    u.lotteryTimes = 0;
    auto& c = Company();
    c.trainBook1GamesDone = 0;
    c.trainBook2GamesDone = 0;

    const bool iap = IAPEnabled();
    u.timesLeftForAdv2Mana = iap ? GameConfig::maxTimesAdv2ManaPerDayIAP : GameConfig::maxTimesAdv2ManaPerDay;
    u.bTodayFreeManaGot = false;
    u.timesLeftForAdv2Money = iap ? GameConfig::maxTimesAdv2CoinPerDayIAP : GameConfig::maxTimesAdv2CoinPerDay;
    u.timesLeftForAdv2RaisePrice = u.timesLeftForAdv2Money;
    u.timesLeftForAdv2SaveTimeCard = GameConfig::maxTimesAdv2SaveTimeCardPerDay;
    u.timesLeftForAdv2RecoverFatigue = GameConfig::maxTimesAdv2SaveTimeCardPerDay;
    u.timeslLeftForAdv2Recruit0 = 2;
    u.timeslLeftForAdv2Recruit1 = 1;
    u.timeslLeftForAdv2Recruit2 = 1;
    u.timesLeftForAdv2SpeedUpFoodProduction = GameConfig::maxTimesLeftForAdv2SpeedUpFoodProduction;

    ResetDailyTaskStatus();
    ReseCommersial1TaskStatus();
    ReseCommersial2TaskStatus();

    u.purchaseTimesToday = 0;
    u.manaGotFromAdvTimesToday = 0;
    u.advTimesToday = 0;
    u.advTimes2HireToday = 0;
    u.interstitialAdvTimesToday = 0;
    u.advAndPurchaseValueToday = 0.0f;
    u.diceUsedToday = 0;
    u.recruitTimesToday = 0;
    u.diamondUsedToday = 0;
    u.freeUpgradeUsedToday = 0;
    // Tops up to one ticket rather than adding one: 0 becomes 1, while 3 saved tickets stay 3.
    if (u.tigerMachineTickets <= 0) u.tigerMachineTickets = 1;

    auto& prefs = engine::Prefs::Current();
    prefs.SetInt("today_openshop_times", 0);
    prefs.SetInt("firstday_purchasefail_times", 0);
    // Check2SendCustomEvent skips an event whose name equals this one, so it is emptied along with
    // the day's revenue.
    prefs.SetString("lastEvtName", "");
    SaveUser();
}

void DataSysUser::CreateRewardList() {
    // Each pair is a reward type and a count, and its position is the zero-based day: {0, 500}
    // belongs to day 0 and {19, 11047} to day 6.
    static constexpr std::array<std::pair<int32_t, int32_t>, 7> kSlots{
        {{0, 500}, {1, 5}, {0, 1000}, {1, 5}, {0, 5000}, {8, 5}, {19, 11047}}};
    // Starting from an empty list keeps a second call from doubling the slots.
    signInRewards = decltype(signInRewards)::Empty();
    for (std::size_t day = 0; day < kSlots.size(); ++day) {
        auto slot = std::make_shared<SignInRewardItemStatus>();
        slot->reward = Reward::New();
        slot->reward->rewardType = kSlots[day].first;
        slot->reward->rewardCount = kSlots[day].second;
        slot->day = static_cast<int32_t>(day);
        slot->bAvaiable = day == 0;
        signInRewards.Add(slot);
    }
}

void DataSysUser::RrefreshRewardAvailablilities(bool bRefreshAvailable) {
    const int32_t got = viewUser ? viewUser->signInRewardGotDays : 0;
    bool marked = false;
    for (auto& s : signInRewards) {
        if (!s) continue;
        // Slot days count from 0 but signInRewardGotDays is a number of days: with 2 claimed, days
        // 0 and 1 are marked as got.
        s->bGot = got >= s->day + 1;
        if (bRefreshAvailable) {
            // Only the first unclaimed slot opens. With 2 days claimed that is day 2, and marked
            // keeps days 3 to 6 shut.
            s->bAvaiable = !s->bGot && !marked;
            marked = marked || s->bAvaiable;
        }
    }
}

bool DataSysUser::AnySignInRewardAvailable2Get() const {
    // Below level 3, or while a guide is running, no reward is announced even if a slot is open.
    if (GetPlayerLevel4FunctionalityOpen() < 3) return false;
    if (RulesHooks::Guide().IsDoingGuide()) return false;
    for (const auto& s : signInRewards)
        if (s && s->bAvaiable && !s->bGot) return true;
    return false;
}

bool DataSysUser::IsAnySignInOrNBReward2Get() const {
    const auto& u = *viewUser;
    const int32_t days = u.signInDays;
    // First day of the seven-day block that holds the current sign-in day, for counts from 1 up:
    // day 7 gives 13 / 7 * 7 - 6 = 1, and day 8 gives 14 / 7 * 7 - 6 = 8.
    const int32_t w = (days + 6) / 7 * 7 - 6;
    for (int32_t k = w; k <= w + 6; ++k) {
        // Days of this block that the player has not reached yet cannot be claimed.
        if (k > days) continue;
        // A day with no entry counts as unclaimed, just like one stored as false.
        const bool* claimed = u.signinRewardGotStatus.Find(k);
        if (!claimed || !*claimed) return true;
    }
    return false;
}

int32_t DataSysUser::GetAvailableSignInReward() const {
    int32_t n = 0;
    for (int32_t day = 1; day <= 7; ++day) {
        const bool* claimed = viewUser->signinRewardGotStatus.Find(day);
        // With signInDays at 3 and only day 1 claimed, days 2 and 3 count and the result is 2.
        if (viewUser->signInDays >= day && !(claimed && *claimed)) ++n;
    }
    return n;
}

void DataSysUser::CreateTimeLimitPackList() {
    // Each row holds the character id, the start day counted from the new game's date, and the
    // length in days. The first two rows overlap on day 1, so their order matters to
    // GetCurrentTimeLimitPack, which returns the first match.
    static constexpr std::array<std::array<int32_t, 3>, 11> kPacks{{{12001, 0, 2},
                                                                    {11007, 1, 1},
                                                                    {12035, 2, 1},
                                                                    {11040, 3, 1},
                                                                    {12036, 4, 1},
                                                                    {11041, 5, 1},
                                                                    {12037, 6, 1},
                                                                    {11042, 7, 1},
                                                                    {12038, 8, 1},
                                                                    {11043, 9, 1},
                                                                    {12039, 10, 1}}};
    timeLimitPacks = decltype(timeLimitPacks)::Empty();
    for (const auto& p : kPacks) {
        auto pack = std::make_shared<TimeLimitPack>();
        pack->charactrId = p[0];
        pack->startDay = p[1];
        pack->totalDays = p[2];
        pack->startYear = 2024;
        pack->startMonth = 1;
        pack->productId = "timelimitpacka_001";
        timeLimitPacks.Add(pack);
    }
}

std::shared_ptr<DataSysUser::TimeLimitPack> DataSysUser::GetCurrentTimeLimitPack() const {
    const auto& u = *viewUser;
    // Pack windows are counted from the new game's date, so without a valid one no pack can be
    // current.
    if (!engine::DateTime::IsValidDate(u.newGameYear, u.newGameMonth, u.newGameDay)) return nullptr;
    const int64_t now = engine::DateTime::Now().Ticks();
    const int64_t day0 = engine::DateTime(u.newGameYear, u.newGameMonth, u.newGameDay).Ticks();
    for (const auto& p : timeLimitPacks) {
        // A pack whose character is already employed is passed over. On day 1 this lets 11007 come
        // up once 12001 has been hired.
        if (!p || GetEmployeeByPeopleId(p->charactrId)) continue;
        // The window starts at midnight, not at the hour the game began: start day 3 with length 1
        // runs from 72 to 96 hours after 00:00 of the new game's date.
        const int64_t start = day0 + p->startDay * kTicksPerDay;
        const int64_t end = start + p->totalDays * kTicksPerDay;
        if (start < now && now < end) return p;
    }
    return nullptr;
}

namespace {
// Negative, zero or positive as version a is below, equal to or above b.
int CompareVersion(int32_t am, int32_t as, int32_t an, int32_t bm, int32_t bs, int32_t bn) {
    // The first differing part decides, and later parts are not looked at: 1.2.9 against 1.3.0
    // gives -1 from the second part.
    if (am != bm) return am < bm ? -1 : 1;
    if (as != bs) return as < bs ? -1 : 1;
    if (an != bn) return an < bn ? -1 : 1;
    return 0;
}
}  // namespace

void DataSysUser::SetMailList(const std::vector<std::shared_ptr<MailData>>& mails) {
    const auto& u = *viewUser;
    allMails = decltype(allMails)::Empty();
    for (const auto& m : mails) {
        if (!m) continue;
        // Mail without a minimum version is shown to every save.
        if (!m->minVersion.IsNullOrEmpty()) {
            int32_t a = 0, b = 0, c = 0;
            if (!SysUtil::GetVersionCode(m->minVersion.str(), a, b, c)) {
                engine::Log::Warning("mail {} has a malformed minVersion '{}'; not shown", m->mailId,
                                     m->minVersion.str());
                continue;
            }
            // Compared with the version kept in the save: mail that needs 1.3.0 stays hidden from
            // a save at 1.2.9, and an equal version is enough.
            if (CompareVersion(a, b, c, u.saveSlotMainVersion, u.saveSlotSubVersion, u.saveSlotMinorVersion) > 0)
                continue;
        }
        allMails.Add(m);
    }
    auto& v = allMails.vec();
    // The stable sort keeps equal mails in the order they arrived. The comparison may dereference
    // freely because null entries were dropped in the loop above.
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return MailData::Compare(*a, *b) < 0; });
}

void DataSysUser::DeleteSingleMail(const std::shared_ptr<MailData>& mail) {
    if (mail) allMails.Remove(mail);
}

int32_t DataSysUser::GetUnreadMailCount() const {
    int32_t n = 0;
    for (const auto& m : allMails)
        if (m && !m->hasRead) ++n;
    return n;
}

std::shared_ptr<CommersialInfo> DataSysUser::GetCommersialByCategory(int32_t category) const {
    for (const auto& c : availableCommersials)
        if (c && c->category == category) return c;
    return nullptr;
}

bool DataSysUser::IsCommersialAvailable(int32_t category) const {
    auto c = GetCommersialByCategory(category);
    if (!c) return false;
    // Campaign times are Unix seconds read in local time. The game clock, not the server
    // time taken at login: a campaign that ends during the session ends then.
    const int64_t now = engine::DateTime(NowTicks(), engine::DateTimeKind::Local).ToUnixSeconds();
    // The start second belongs to the campaign and the end second does not.
    return c->startTick <= now && now < c->endTick;
}

void DataSysUser::CreateFakeCommersials() {
    auto c = std::make_shared<CommersialInfo>();
    c->category = 1;
    c->subType = 1;
    c->startTick = engine::DateTime(2024, 4, 24).ToUnixSeconds();
    c->endTick = engine::DateTime(2024, 4, 29).ToUnixSeconds();
    // Replaces the whole campaign list, so only this one entry of category 1 remains.
    availableCommersials = decltype(availableCommersials)::Empty();
    availableCommersials.Add(c);
}

void DataSysUser::OnAdDone() {
    auto& u = *viewUser;
    if (u.loginDayz > 0) {
        engine::Log::Info("### OnAdDone return for loginDayz {}", u.loginDayz);
        return;
    }
    const std::string country = SysUtil::GetCountry();
    if (const float* ecpm = ecpms.Find(engine::Text(country))) {
        // eCPM is revenue per thousand impressions, so one ad is worth a thousandth of it: a rate
        // of 20 adds 0.02.
        u.advAndPurchaseValueToday += *ecpm * 0.001f;
        Check2SendCustomEvent();
    } else {
        engine::Log::Info("### OnAdDone {} not in ECPM list", country);
    }
}

void DataSysUser::OnPurchaseDone(float price) {
    auto& u = *viewUser;
    if (u.loginDayz > 0) {
        engine::Log::Info("### OnPurchaseDone return for loginDayz {}", u.loginDayz);
        return;
    }
    // Only listed countries add to the day's total, but the price event further down is sent for
    // any country.
    if (ecpms.Find(engine::Text(SysUtil::GetCountry()))) {
        u.advAndPurchaseValueToday += price;
        Check2SendCustomEvent();
    }
    const char* name = nullptr;
    // The ranges leave gaps on purpose of the null check below: 0.99 picks the first name, while
    // 3.99 or 19.99 picks none and sends nothing.
    if (price < 1.0f) name = "day0_0_99usd";
    else if (price < 2.0f) name = "day0_1_99usd";
    else if (price < 3.0f) name = "day0_2_99usd";
    else if (price > 4.0f && price < 5.0f) name = "day0_4_99usd";
    else if (price > 9.0f && price < 10.0f) name = "day0_9_99usd";
    if (name) SendAttributionEvent(name);
}

void DataSysUser::Check2SendCustomEvent() {
    struct Band {
        float from;
        const char* name;
    };
    static const Band kBands[] = {
        {0.03f, "day0_0_03usd"}, {0.06f, "day0_0_06usd"}, {0.07f, "day0_0_76usd"},  {0.08f, "day0_0_08usd"},
        {0.09f, "day0_0_09usd"}, {0.1f, "day0_0_1usd"},   {0.12f, "day0_0_126usd"}, {0.15f, "day0_0_15usd"},
        {0.18f, "day0_0_18usd"}, {0.2f, "day0_0_2usd"},   {0.24f, "day0_0_24usd"},  {0.25f, "day0_0_25usd"},
        {0.3f, "day0_0_3usd"},   {0.36f, "day0_0_36usd"}, {0.4f, "day0_0_4usd"},    {0.45f, "day0_0_45usd"},
        {0.48f, "day0_0_48usd"}, {0.6f, "day0_0_6usd"},   {1.25f, "day0_1_25usd"},  {1.32f, "day0_1_32usd"},
        {1.38f, "day0_1_38usd"}, {1.45f, "day0_1_45usd"}, {1.5f, "day0_1_5usd"},    {2.26f, "day0_2_26usd"},
        {3.1f, "day0_3_1usd"},   {4.5f, "day0_4_5usd"},   {4.79f, "day0_4_79usd"},  {5.48f, "day0_5_48usd"},
        {6.21f, "day0_6_21usd"}, {7.5f, "day0_7_5usd"},   {8.5f, "day0_8_5usd"},    {9.5f, "day0_9_5usd"}};
    // Only the highest band reached is reported. A jump from 0.03 to 0.22 sends the 0.2 event and
    // none of those between.
    const float v = viewUser->advAndPurchaseValueToday;
    const char* name = nullptr;
    for (const auto& b : kBands)
        if (b.from <= v) name = b.name;  // bands ascend: the last one reached holds v
    if (!name) return;
    auto& prefs = engine::Prefs::Current();
    // More revenue inside the same band gives the same name again, and this stops it from being
    // sent twice in a row.
    if (prefs.GetString("lastEvtName") == name) return;
    engine::Log::Info("### should send evt: {}", name);
    prefs.SetString("lastEvtName", name);
    SendAttributionEvent(name);
}

int32_t DataSysUser::GetMaxInterstitialAdTimesPerDay() const {
    if (const int32_t* cap = maxInterstitialAdTimesPerDay.Find(engine::Text(SysUtil::GetCountry()))) return *cap;
    // A country without its own entry gets this cap.
    return 999;
}
