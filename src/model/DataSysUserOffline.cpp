// Offline earnings and the incomes scaled by the company's earning power.
#include "model/GuideHooks.h"
#include "model/DataSysUser.h"

#include "model/AppHooks.h"
#include "app/Clock.h"
#include "design/GameConfig.h"
#include "engine/core/Random.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/OnlineHooks.h"

#include <algorithm>
#include <cmath>

namespace {
std::string FormatMinutes(const std::string& text, int32_t minutes) {
    std::string s = text;
    const std::string mark = "{0}";
    auto p = s.find(mark);
    if (p != std::string::npos) s.replace(p, mark.size(), std::to_string(minutes));
    return s;
}
}  // namespace

// A negative gap counts as zero. Kitchen work and acceleration power are brought up to date first,
// so they also advance when the gap is too short or too poor to pay: under 5 minutes or under 100
// cash ends the call without earnings.
void DataSysUser::CalcOfflinePlayerBenefits(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    auto& u = *viewUser;
    KitchenWorkOffline(seconds);
    u.accelerationPowerLeft = std::min(static_cast<float>(GameConfig::accelerationPowerMax),
                                       u.accelerationPowerLeft + GameConfig::accelerationPowerRecoverSpeed * seconds);
    // Whole minutes, capped at 120, or 240 with a VIP level. Three hours away at 12 cash a minute
    // pay 120 * 12 = 1440, and 180 * 12 = 2160 for a VIP.
    const float minutes = std::min(static_cast<float>(seconds / 60), u.VipLevel > 0 ? 240.0f : 120.0f);
    const int32_t per = OfflineIncome4RealTimeMinute();
    if (minutes < 5.0f) return;
    const int32_t money = static_cast<int32_t>(std::floor(minutes * static_cast<float>(per)));
    if (money < 100) return;
    const bool guiding = RulesHooks::Guide().IsDoingGuide();
    if (guiding || !RulesHooks::Dialogs().CanShowOfflineBenefitsDialog() ||
        RulesHooks::Dialogs().IsOfflineBenefitsDialogLoading()) {
        // No offer can be shown for this gap, and the gap is consumed: its plain earnings are paid now.
        TryAddMoney(money, GameConfig::CoinWay::cw_offline);
        return;
    }
    // The offer waits in these members until the player answers; the dialog and the confirm
    // handlers read them later.
    offlineMoney = money;
    offlineMinute = static_cast<int32_t>(minutes);
    const int32_t state = ActiveStateId();
    // In these two states the dialog is not opened now; the pending flag records that it is still
    // owed.
    if (state == 3 || state == 2) {
        RulesHooks::Application().SetPendingShowOfflineBenefits(true);
    } else {
        RulesHooks::Application().SetPendingShowOfflineBenefits(false);
        ShowOfflineBenefitsDlg();
    }
}

// The button text uses the same limit as OnConfirmGetOfflineBenefitsDouble: triple below 4000,
// double from 4000 up. Change both together, or the label promises another sum than is paid.
void DataSysUser::ShowOfflineBenefitsDlg() {
    RulesHooks::Dialogs().ShowOfflineBenefitsDialog(
        MutiText("welcomeBack"), FormatMinutes(MutiText("offlineTime"), offlineMinute), offlineMoney, MutiText("get"),
        MutiText(offlineMoney >= 4000 ? "doubleGet" : "trippleGet"), [this] { OnConfirmGetOfflineBenefits(); },
        [this] { OnConfirmGetOfflineBenefitsByAd(); });
}

namespace {
// Gives 0 when the application has no clock.
int64_t ServerMs() {
    auto* clock = RulesHooks::Application().TimeClock();
    return clock ? Clock::TickToMilliSec(clock->ServerDt().Ticks()) : 0;
}
}  // namespace

void DataSysUser::OnConfirmGetOfflineBenefits() {
    viewUser->tickNotGetOfflineBenifit = ServerMs();
    const int32_t money = offlineMoney;
    TryAddMoney(money, GameConfig::CoinWay::cw_offline);
    RulesHooks::Dialogs().ShowGetRewardVfx(1, money);
    // With the amount cleared, a second confirm would add nothing.
    offlineMoney = 0;
    offlineMinute = 0;
    RulesHooks::Dialogs().CloseOfflineBenefitsDialog();
}

// Pays nothing yet: offlineMoney stays as it is while the advert is requested.
void DataSysUser::OnConfirmGetOfflineBenefitsByAd() { RulesHooks::Online().TryShowRewardAd("doubleIncome"); }

void DataSysUser::OnConfirmGetOfflineBenefitsDouble() {
    viewUser->tickNotGetOfflineBenifit = ServerMs();
    // 3999 pays 11997, while 4000 pays 8000.
    const int32_t money = offlineMoney <= 3999 ? offlineMoney * 3 : offlineMoney * 2;
    TryAddMoney(money, GameConfig::CoinWay::cw_offline);
    RulesHooks::Dialogs().ShowGetRewardVfx(1, money);
    offlineMoney = 0;
    offlineMinute = 0;
    RulesHooks::Dialogs().CloseOfflineBenefitsDialog();
}

int32_t DataSysUser::TotalRouteIncome4Offline() const {
    int32_t sum = 0;
    for (const auto& r : viewUser->myCompany->allRoutes)
        if (r) sum += r->EstimatedIncome4Offline();
    return sum;
}

int32_t DataSysUser::TotalRouteIncome(bool bWithoutAddon) const {
    int32_t sum = 0;
    for (const auto& r : viewUser->myCompany->allRoutes)
        if (r) sum += bWithoutAddon ? r->EstimateIncomeWithoutAddon() : r->EstimateIncome();
    return sum;
}

// Each division drops its fraction: 1199 gives 99 and then 9. A total under 120 gives 0, and with
// it a card game reward of 0.
int32_t DataSysUser::OfflineIncome4RealTimeMinute() const { return TotalRouteIncome4Offline() / 12 / 10; }

// A total of 1500 gives 500; 240 would give 80 and is raised to 100.
int32_t DataSysUser::MoneyCountOfAdv() const { return std::max(100, TotalRouteIncome4Offline() / 3); }

int32_t DataSysUser::CalcCityMoveCommonIncome() const {
    const int32_t m = OfflineIncome4RealTimeMinute();
    const int32_t low = (m + 1) / 2;  // ceil(m / 2) for m >= 0
    return engine::Random::Shared().Range(low, m);
}

int32_t DataSysUser::CalcCardGameReward(int32_t pairCount) const {
    return pairCount * OfflineIncome4RealTimeMinute() * 10;
}

// Lists each food once, in the order first met, so CalcCityMoveGetFood does not favour a food that
// several routes serve.
engine::List<int32_t> DataSysUser::GetFoodsInUse() const {
    auto out = engine::List<int32_t>::Empty();
    for (const auto& r : viewUser->myCompany->allRoutes) {
        if (!r) continue;
        for (int32_t id : r->foodIds)
            if (!out.Contains(id)) out.Add(id);
    }
    return out;
}

void DataSysUser::CalcCityMoveGetFood(int32_t& type, int32_t& count) const {
    auto foods = GetFoodsInUse();
    // Without foods there is nothing to index, so both results are 0.
    if (foods.empty()) {
        type = 0;
        count = 0;
        return;
    }
    auto& rnd = engine::Random::Shared();
    type = foods[static_cast<std::size_t>(rnd.Range(0, foods.Count()))];
    // The count grows with the number of routes: 4 routes draw from a range of 4 to 8.
    const int32_t r = viewUser->myCompany->allRoutes.Count();
    count = rnd.Range(r, 2 * r);
    if (count < 0) count = 1;
}
