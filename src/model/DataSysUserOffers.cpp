// The offers that turn an advert, mana or a save-time card into cash, mana,
// crew fatigue recovery, a route promotion or a shorter timed job.
#include "model/DataSysUser.h"

#include "model/AppHooks.h"
#include "design/GameConfig.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/OnlineHooks.h"
#include "model/AnalyticsHooks.h"
#include "engine/core/TimeSpan.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace {
// The training kind the staff screen last chose: book 1 only when it says so.
bool TrainBook1Chosen(const DataSysUser& user) { return user.trainBookChosen == 1; }
}  // namespace

namespace {
// Replaces the first {0} only; a text without the mark comes back unchanged.
std::string WithMinutes(const std::string& text, int32_t minutes) {
    std::string s = text;
    auto p = s.find("{0}");
    if (p != std::string::npos) s.replace(p, 3, std::to_string(minutes));
    return s;
}

bool SkipAdvert() { return RulesHooks::Application().SkipAdv(); }
}  // namespace

// The amount and its mana price are kept in members, because the confirm callback runs later and
// takes no arguments. The price is the number of adverts the cash is worth times manaGotFromAdv,
// rounded up: 250 cash at 100 per advert counts as 2.5 adverts. MoneyCountOfAdv never returns less
// than 100, so the divisor cannot be zero.
void DataSysUser::ShowMana2CoinDlg(int32_t coin) {
    notEnoughCoin_coin = coin;
    const int32_t perAdv = MoneyCountOfAdv();
    notEnoughCoin_mana = static_cast<int32_t>(
        std::ceil(static_cast<double>(coin) / static_cast<double>(perAdv) * GameConfig::manaGotFromAdv));
    RulesHooks::Dialogs().ShowMana2CoinDialog(
        MutiText("getMoney"), WithMinutes(MutiText("getMoneyByMana"), offlineMinute), coin > 0 ? coin : perAdv,
        std::to_string(coin > 0 ? coin : 10), MutiText("forgetIt"), [this] { OnConfirmMana2Coin(); },
        [this] { OnCancelMana2Coin(); });
}

void DataSysUser::OnConfirmMana2Coin() {
    if (!CheckEnoughMana(notEnoughCoin_mana)) return;
    TryUseMana(notEnoughCoin_mana);
    // The reward effect is registered before the money is added, so that it is in place when the
    // change happens.
    AddDataChanged([this] { OnAddMoneyDone4GetMoney(); });
    TryAddMoney(notEnoughCoin_coin, GameConfig::CoinWay::cw_adv);
    // The price that sent the player here may be affordable now.
    ChangeNotices::Post(Change::Price);
}

void DataSysUser::OnAddMoneyDone4GetMoney() { RulesHooks::Dialogs().ShowGetRewardVfx(1, notEnoughCoin_coin); }

void DataSysUser::ShowAdv2CoinDlg() {
    RulesHooks::Dialogs().ShowAdv2CoinDialog(
        MutiText("getMoney"), WithMinutes(MutiText("getMoneyByAd"), offlineMinute), MoneyCountOfAdv(), MutiText("get"),
        MutiText("forgetIt"), [this] { OnConfirmAdv2Coin(); }, [this] { OnCancelAdv2Coin(); });
}

void DataSysUser::OnConfirmAdv2Coin() { RulesHooks::Online().TryShowRewardAd("getMoney"); }

void DataSysUser::OnAdv2CoinCompleted() {
    // Read once, so the cash paid and the amount shown agree even if route income changes in
    // between.
    const int32_t amount = MoneyCountOfAdv();
    AddDataChanged([this, amount] {
        // This stamp starts the one-minute wait that CanPlayRewardAd applies to getMoney.
        viewUser->lastRewardAd4MoneyPlayTick = NowTicks();
        RulesHooks::Dialogs().ShowGetRewardVfx(1, amount);
    });
    TryAddMoney(amount, GameConfig::CoinWay::cw_adv);
    ChangeNotices::Post(Change::Price);
}

void DataSysUser::ShowAdv2ManaDlg() {
    RulesHooks::Dialogs().ShowAdv2ManaDialog(
        MutiText("getDiamond"), WithMinutes(MutiText("getDiamondByAd"), offlineMinute), MutiText("get"),
        MutiText("forgetIt"), [this] { OnConfirmAdv2Mana(); }, [this] { OnCancelAdv2Mana(); });
}

// The first claim of the day is paid at once, without an advert, a use of timesLeftForAdv2Mana or
// a new cool-down. Later claims need a use left and a passed cool-down; then the advert starts or,
// when adverts are skipped, the completion runs directly.
void DataSysUser::OnConfirmAdv2Mana() {
    auto& u = *viewUser;
    if (!u.bTodayFreeManaGot) {
        TryAddMana(GameConfig::manaGotFromAdv, GameConfig::ManaWay::mw_adv);
        RulesHooks::Dialogs().ShowGetRewardVfx(2, GameConfig::manaGotFromAdv);
        u.bTodayFreeManaGot = true;
        RefreshResBar();
        SaveUser();
        return;
    }
    if (u.timesLeftForAdv2Mana <= 0) {
        RulesHooks::Dialogs().ShowToast(MutiText("timeUsedUp"));
        return;
    }
    if (!CanPlayRewardAd("getDiamond")) {
        RulesHooks::Dialogs().ShowToast(MutiText("notRecover"));
        return;
    }
    if (SkipAdvert()) OnAdv2ManaCompleted();
    else RulesHooks::Online().TryShowRewardAd("getDiamond");
}

void DataSysUser::OnAdv2ManaCompleted() {
    const int32_t amount = IAPEnabled() ? GameConfig::manaGotFromAdvIAP : GameConfig::manaGotFromAdv;
    AddDataChanged([this, amount] { OnAddManaDone4GetDiamond(amount); });
    TryAddMana(amount, GameConfig::ManaWay::mw_adv);
}

// Runs as the data-changed callback of a completed advert, so an offer that is declined or refused
// neither spends a use nor restarts the cool-down.
void DataSysUser::OnAddManaDone4GetDiamond(int32_t amount) {
    viewUser->timesLeftForAdv2Mana -= 1;
    viewUser->lastRewardAd4DiamondPlayTick = NowTicks();
    RulesHooks::Dialogs().ShowGetRewardVfx(2, amount);
}

void DataSysUser::TryGetMoreDiamondByAdv() {
    auto& u = *viewUser;
    const int32_t n = u.advTimesToday;
    // The steps are totals for the day, not separate prizes: 3 adverts are worth 5 mana, 6 are
    // worth 15 and 10 are worth 35. What was already taken is subtracted, so after 7 adverts with
    // 5 mana taken the player gets 10, and the stored total becomes 15.
    const int32_t a = n >= 10 ? 35 : n >= 6 ? 15 : n >= 3 ? 5 : 0;
    if (u.manaGotFromAdvTimesToday >= a) {
        RulesHooks::Dialogs().ShowToast(MutiText("notDiamond2Get"));
        return;
    }
    const int32_t d = a - u.manaGotFromAdvTimesToday;
    TryAddMana(d, GameConfig::ManaWay::mw_advTimesToday);
    u.manaGotFromAdvTimesToday = a;
    RulesHooks::Dialogs().ShowGetRewardVfx(2, d);
    ChangeNotices::Post(Change::AdvMana);
    SaveUser();
    RulesHooks::Analytics().Track("getMoreDiamond", "level", static_cast<int64_t>(GetPlayerLevel4FunctionalityOpen()));
}

// Uses the same limits as TryGetMoreDiamondByAdv, so the two must change together. It tells
// whether a step is reached, not whether its mana was already taken.
bool DataSysUser::IsMoreDiamondAvailable(int32_t idx) const {
    const int32_t n = viewUser->advTimesToday;
    switch (idx) {
        case 0: return n >= 3;
        case 1: return n >= 6;
        case 2: return n >= 10;
        default: return false;
    }
}

void DataSysUser::ShowAdv2PromotionDlg() {
    RulesHooks::Dialogs().ShowAdv2Promotion(
        WithMinutes(MutiText("promotionByAdv"), offlineMinute), MutiText("get"), MutiText("forgetIt"),
        [this] { OnConfirmAdv2Promotion(); }, [this] { OnCancelAdv2Promotion(); });
}

void DataSysUser::OnConfirmAdv2Promotion() { RulesHooks::Online().TryShowRewardAd("promotion"); }

void DataSysUser::ShowAdv2RecoverFatigueDlg() {
    RulesHooks::Dialogs().ShowAdv2RecoverFatigue(
        WithMinutes(MutiText("recoverFatigueByAdv"), offlineMinute), MutiText("get"), MutiText("forgetIt"),
        [this] { OnConfirmAdv2RecoverFatigue(); }, nullptr);
}

void DataSysUser::OnConfirmAdv2RecoverFatigue() { RulesHooks::Online().TryShowRewardAd("clearFatigue"); }

void DataSysUser::ShowAdv2SaveTimeCardDlg() {
    viewUser->timesLeftForAdv2SaveTimeCard -= 1;
    RulesHooks::Dialogs().ShowAdv2SaveTimeCard(
        WithMinutes(MutiText("saveTimeCardByAdv"), offlineMinute), MutiText("get"), MutiText("forgetIt"),
        [this] { OnConfirmAdv2SaveTimeCard(); }, [this] { OnCancelAdv2SaveTimeCard(); });
}

void DataSysUser::OnConfirmAdv2SaveTimeCard() { RulesHooks::Online().TryShowRewardAd("saveTimeCard"); }

// The category goes into a member because both answers arrive after this call and read it from
// there.
void DataSysUser::ShowSpeedUpDlg(int32_t category) {
    speedUpCategory = category;
    RulesHooks::Dialogs().ShowSpeedUpDialog(
        category, [this] { OnConfirmSpeedUpByAd(); }, [this] { OnConfirmSpeedUpByMana(); });
}

// Without IAP this starts an advert and leaves the job as it is. With IAP a save-time card is used
// first and 10 mana otherwise, and both ways go straight to OnSpeedUpByAdCompleted with no advert.
void DataSysUser::OnConfirmSpeedUpByAd() {
    if (!IAPEnabled()) {
        RulesHooks::Online().TryShowRewardAd("speedUp");
        return;
    }
    auto& u = *viewUser;
    const auto level = static_cast<int64_t>(GetPlayerLevel4FunctionalityOpen());
    if (u.saveTimeCard > 0) {
        u.saveTimeCard -= 1;
        OnSpeedUpByAdCompleted();
        RulesHooks::Analytics().Track("trySpeedup",
                                      {{"type", static_cast<int64_t>(speedUpCategory)},
                                       {"cost", int64_t{0}},
                                       {"currentDiamond", static_cast<int64_t>(u.mana)},
                                       {"currentMoney", static_cast<int64_t>(Company().TotalCash())},
                                       {"level", level},
                                       {"currentDay", static_cast<int64_t>(u.loginDayz)}});
        return;
    }
    if (!CheckEnoughMana(10)) return;
    TryUseMana(10);
    OnSpeedUpByAdCompleted();
    RulesHooks::Analytics().Track(
        "SpeedUp",
        {{"type", std::string("diamond")}, {"level", level}, {"currentDay", static_cast<int64_t>(u.loginDayz)}});
}

namespace {
// Takes half an hour off and stops at zero: 2500 seconds become 700, and 1200 become 0.
void Shorten(int32_t& seconds) { seconds = std::max(0, seconds - 1800); }
}  // namespace

// Cuts the total length of the job and leaves its start tick alone, so the time left shrinks with
// it. Nothing happens when the category has no job.
void DataSysUser::OnSpeedUpByAdCompleted() {
    int64_t start = 0;
    if (int32_t* seconds = SpeedUpJob(speedUpCategory, start)) Shorten(*seconds);
}

// Returns a pointer into the live company or route data, so that a caller can shorten the job in
// place, and hands back the start tick beside it. Null means there is no such job, and startTick
// is then 0. A new category needs a case here and in OnConfirmSpeedUpByMana, whose range check
// ends at 4.
int32_t* DataSysUser::SpeedUpJob(int32_t category, int64_t& startTick) {
    startTick = 0;
    if (!viewUser || !viewUser->myCompany) return nullptr;
    auto& c = Company();
    switch (category) {
        case 1: startTick = c.newRouteStartTick; return &c.newRouteTotalSeconds;
        case 2: startTick = c.newFoodStartTick; return &c.newFoodTotalSeconds;
        case 3:
            // Repair times are stored on the route, so this case has no job when routeInRepair
            // leads to no route.
            if (auto r = GetRoute(c.routeInRepair)) {
                startTick = r->airPlaneRepairStartTick;
                return &r->airPlaneRepairSeconds;
            }
            return nullptr;
        case 4:
            // The training cool-down of the book the staff screen chose last: book 1 only when it says so.
            if (TrainBook1Chosen(*this)) {
                startTick = c.trainBook1GameCoolDownStartTick;
                return &c.trainBook1GameCoolDownSeconds;
            }
            startTick = c.trainBook2GameCoolDownStartTick;
            return &c.trainBook2GameCoolDownSeconds;
        default: return nullptr;
    }
}

// Total length minus the whole seconds elapsed: 3600 with 600 gone leaves 3000. The result turns
// negative once the job has overrun, and is 0 when there is no job.
int64_t DataSysUser::SpeedUpTimeLeft(int32_t category) {
    int64_t start = 0;
    const int32_t* seconds = SpeedUpJob(category, start);
    return seconds ? static_cast<int64_t>(*seconds) - (NowTicks() - start) / engine::TimeSpan::TicksPerSecond : 0;
}

void DataSysUser::OnConfirmSpeedUpByMana() {
    auto& c = Company();
    auto& u = *viewUser;
    // Both balances are taken before the payment and the completion can change them, and the
    // report at the end sends these earlier values.
    const int32_t diamondBefore = u.mana;
    const int32_t moneyBefore = c.TotalCash();
    int32_t cost = 0;
    if (speedUpCategory >= 1 && speedUpCategory <= 4) {
        const int64_t remaining = SpeedUpTimeLeft(speedUpCategory);
        // A job whose time has run out costs 0 and still goes on to its completion below.
        cost = PBViewCompany::SpeedUpDiamond(remaining);
        // Time still left must cost something: never complete a running job for free.
        if (remaining > 0 && cost <= 0) return;
        if (!CheckEnoughMana(cost)) return;
        TryUseMana(cost);
        switch (speedUpCategory) {
            case 1: OnNewRouteCompleted(); break;
            case 2: OnResearchFoodCompleted(); break;
            case 3: OnRouteAirPlaneRepairCompleted(); break;
            // The range check above leaves only category 4 for this branch.
            default:
                if (TrainBook1Chosen(*this)) OnTrainBook1GameCoolDownCompleted();
                else OnTrainBook2GameCoolDownCompleted();
                break;
        }
    }
    RulesHooks::Analytics().Track("trySpeedup",
                                  {{"type", static_cast<int64_t>(speedUpCategory)},
                                   {"cost", static_cast<int64_t>(cost)},
                                   {"currentDiamond", static_cast<int64_t>(diamondBefore)},
                                   {"currentMoney", static_cast<int64_t>(moneyBefore)},
                                   {"level", static_cast<int64_t>(GetPlayerLevel4FunctionalityOpen())},
                                   {"currentDay", static_cast<int64_t>(u.loginDayz)}});
}

namespace {
// A name without a stamp of its own gives 0, which puts its last play far in the past, so
// CanPlayRewardAd lets it through.
int64_t LastPlayTick(const PBViewUser& u, const std::string& name) {
    if (name == "getDiamond") return u.lastRewardAd4DiamondPlayTick;
    if (name == "getGiftBox") return u.lastRewardAd4GiftBoxPlayTick;
    if (name == "getMoney") return u.lastRewardAd4MoneyPlayTick;
    return 0;
}
}  // namespace

// A whole minute must have passed: 59 seconds divide to 0 and refuse, 60 give 1 and allow. A stamp
// later than the current time also refuses.
bool DataSysUser::CanPlayRewardAd(const std::string& adName) const {
    const int64_t since = NowTicks() - LastPlayTick(*viewUser, adName);
    return since / (60 * engine::TimeSpan::TicksPerSecond) > 0;
}

// Counts down the same minute that CanPlayRewardAd waits for, as minutes and seconds with
// fractions dropped: 12.5 seconds after a play it shows 00:47. A wait that is over stays at 00:00.
std::string DataSysUser::GetNewRewardAdTimeLeft(const std::string& adName) const {
    int64_t left = 60 * engine::TimeSpan::TicksPerSecond - (NowTicks() - LastPlayTick(*viewUser, adName));
    if (left < 0) left = 0;
    const int64_t secs = left / engine::TimeSpan::TicksPerSecond;
    return fmt::format("{:02}:{:02}", secs / 60, secs % 60);
}

// In 64 bits, saturated: a damaged start tick can leave a huge remaining time.
int32_t PBViewCompany::SpeedUpDiamond(int64_t totalSeconds) {
    if (totalSeconds <= 0) return 0;
    // Both steps round up, so a started half hour is charged in full: 3601 seconds make 61 minutes
    // and then 3 half hours.
    const int64_t minutes = totalSeconds / 60 + (totalSeconds % 60 != 0 ? 1 : 0);
    const int64_t halfHours = minutes / 30 + (minutes % 30 != 0 ? 1 : 0);
    const int64_t mana = GameConfig::manaGotFromAdv;
    // The limit is tested by division, because the product may not fit the 32-bit result.
    if (mana > 0 && halfHours > INT32_MAX / mana) return INT32_MAX;
    return static_cast<int32_t>(halfHours * mana);
}
