// The clock's entry points: every real second, every world minute, and the
// turns of the world hour and day.
#include "model/GuideHooks.h"
#include "model/DataSysUser.h"

#include "app/Clock.h"
#include "app/GameStateID.h"
#include "design/GameConfig.h"
#include "design/ObjectTypes.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/ModelContext.h"
#include "save/SaveLoadMgr.h"
#include "model/SceneHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace {
// Moves the airport's economy forward on clock events. UpdatePerSec polls a row of completion
// checks, runs the matching handler for each one that is due, then saves passengers and steps
// acceleration power and energy. Cooldowns are stored in the company as start ticks, so elapsed
// time is a difference from the current ticks rather than a counter. OnHourChange pays income, and
// OnDayChange settles wages, fuel and debt in that order before it rolls the daily totals over.
// Screens hear of changes through ChangeNotices.
int64_t WholeSecondsSince(int64_t now, int64_t startTick) {
    return (now - startTick) / engine::TimeSpan::TicksPerSecond;
}
}  // namespace

void DataSysUser::UpdatePerSec(int32_t delta) {
    const int32_t state = ActiveStateId();
    if (state == GameStateID::ST_LOGIN || state == GameStateID::ST_BOOT) return;
    if (!RulesHooks::Scene().IsAirportReady()) return;

    // A handler has to clear what its check reads, or it would run again every second: the train
    // books refill their game count, food research zeroes newFoodId and the kitchen speed-up sets
    // its start to -1.
    if (CheckNewRouteCompleted()) OnNewRouteCompleted();
    if (CheckResearchFoodCompleted()) OnResearchFoodCompleted();
    if (CheckRouteAirPlaneRepairCompleted()) OnRouteAirPlaneRepairCompleted();
    if (CheckTrainBook1GameCoolDownCompleted()) OnTrainBook1GameCoolDownCompleted();
    if (CheckTrainBook2GameCoolDownCompleted()) OnTrainBook2GameCoolDownCompleted();
    if (CheckRaisingPriceCompleted()) OnRaisingPriceCompleted();
    if (CheckSpeedUpFoodProductionCompleted()) OnSpeedUpFoodProductionCompleted();

    // An empty passenger list is not written, so the last saved one stays as it was.
    if (existingPassengers && !existingPassengers->allInfo.empty()) SaveLoadMgr::SavePassengerData(CurrentSaveSlot());
    UpdateAccelerationPower();
    RecoveryEnergy();
}

// Spends one unit per call while the time scale is above 1, whatever the scale, so 30 units last
// 30 calls. Without a clock it takes the recovery branch.
void DataSysUser::UpdateAccelerationPower() {
    auto* clock = ModelContext::TimeClock();
    float& power = viewUser->accelerationPowerLeft;
    const float max = static_cast<float>(GameConfig::accelerationPowerMax);
    if (clock && clock->timeScale > 1) {
        power -= 1.0f;
        // While the fast scale stays on at zero power, each call drops to -1, is put back to 0 and
        // posts the notice again.
        if (power <= 0.0f) {
            power = 0.0f;
            ChangeNotices::Post(Change::AccelerationSpent);
        }
    } else if (power < max) {
        power = std::min(power + GameConfig::accelerationPowerRecoverSpeed, max);
        ChangeNotices::Post(Change::Acceleration);
    }
}

// Whole points earned in the given seconds. At 20 an hour, 200 seconds give 1.11, so 1, and 170
// seconds give 0.94, so 0. A negative span gives 0, and the cap keeps the cast inside 32 bits.
int32_t DataSysUser::CalcEnergyShouldRecover(int64_t seconds) const {
    const float n = std::floor(static_cast<float>(seconds) / 3600.0f * viewUser->myCompany->energyRecoveryPerHour);
    return n > 0.0f ? static_cast<int32_t>(std::min(n, 1.0e9f)) : 0;
}

void DataSysUser::RecoveryEnergy() {
    if (IsEnergyFull()) return;
    auto& c = Company();
    const int64_t now = NowTicks();
    const int64_t s = WholeSecondsSince(now, c.energyRecoverStartTick);
    const int32_t n = CalcEnergyShouldRecover(s);
    if (n <= 0) {
        // No rate, no countdown: the text would divide by zero.
        if (c.energyRecoveryPerHour > 0.0f) {
            // Seconds until the next point: at 20 an hour a point takes 180, so after 65 seconds
            // 115 remain and the text reads 01:55. Minutes are not split into hours, so two hours
            // would show as 120:00.
            const float left = std::floor(3600.0f / c.energyRecoveryPerHour - static_cast<float>(s));
            const int32_t secs = static_cast<int32_t>(std::clamp(left, 0.0f, 1.0e9f));
            energyRecoverString = fmt::format("{:02}:{:02}", secs / 60, secs % 60) + MutiText("recoverDice");
            ChangeNotices::Post(Change::Energy);
        }
        return;
    }
    IncreaseEnergy(n, true);
    // The wait restarts from now, so a part of a point is not carried over: of 200 seconds at 20
    // an hour, the last 20 do not count.
    c.energyRecoverStartTick = now;
    RefreshResBar();
}

// Games still left mean there is nothing to wait for. With none left, a start tick of 0 means no
// cooldown is running and counts as done, so the handler refills the games at once.
bool DataSysUser::CheckTrainBook1GameCoolDownCompleted() {
    const auto& c = Company();
    if (c.trainBook1GameTimes > 0) return false;
    if (c.trainBook1GameCoolDownStartTick == 0) return true;
    return WholeSecondsSince(NowTicks(), c.trainBook1GameCoolDownStartTick) >= c.trainBook1GameCoolDownSeconds;
}

bool DataSysUser::CheckTrainBook2GameCoolDownCompleted() {
    const auto& c = Company();
    if (c.trainBook2GameTimes > 0) return false;
    if (c.trainBook2GameCoolDownStartTick == 0) return true;
    return WholeSecondsSince(NowTicks(), c.trainBook2GameCoolDownStartTick) >= c.trainBook2GameCoolDownSeconds;
}

// Refilling the count is what turns the check false again; the zero start tick marks that no
// cooldown is running.
void DataSysUser::OnTrainBook1GameCoolDownCompleted() {
    auto& c = Company();
    c.trainBook1GameTimes = GameConfig::maxTrainBookGameTimes;
    c.trainBook1GameCoolDownStartTick = 0;
    SaveLoadMgr::SaveUserData(0);
    ChangeNotices::Post(Change::Staff);
}

void DataSysUser::OnTrainBook2GameCoolDownCompleted() {
    auto& c = Company();
    c.trainBook2GameTimes = GameConfig::maxTrainBookGameTimes;
    c.trainBook2GameCoolDownStartTick = 0;
    SaveLoadMgr::SaveUserData(0);
    ChangeNotices::Post(Change::Staff);
}

void DataSysUser::UpdateGameWorldTime() {
    const auto& c = Company();
    for (const auto& route : c.allRoutes) {
        // routeInRepair holds one route type, and the flights listed under that route stand still
        // until it changes.
        if (!route || route->type == c.routeInRepair) continue;
        for (const auto& f : route->flights)
            if (f && f->bActivated) {
                // A flight filed under another route's type steps with the route of its type.
                if (f->routeType == route->type) f->UpdateGameWorldTime(route);
                else f->UpdateGameWorldTime();
            }
    }
}

namespace {
// The hour's income pops up on every resource bar, in the states that show one.
// The resource bars show an income only in the airport and on the world map.
bool ResBarsShown(int st) { return st == GameStateID::ST_BUILDING || st == GameStateID::ST_MAP; }
}  // namespace

// The advert board's level picks the design row, whose effectParam is cut to whole coins. The
// money is added in every state; only the notice depends on the screen.
void DataSysUser::OnHourChange() {
    const int32_t level = GetContainerObjectUnlockedLevel(ObjectType::AdvertBoard);
    if (auto row = GameDesignHolder::Current().GetObjectLevelConfig(ObjectType::AdvertBoard, level)) {
        const auto amount = static_cast<int32_t>(row->effectParam);
        if (amount > 0) {
            TryAddMoney(amount, GameConfig::CoinWay::cw_airportAdv);
            if (ResBarsShown(ActiveStateId()))
                ChangeNotices::Post(Change::Income, GameConfig::CoinWay::cw_airportAdv, amount);
        }
    }
    if (totalInvestIncomePerHour > 0) {
        // Read once, so the sum added and the sum shown in the notice are the same.
        const int32_t invest = totalInvestIncomePerHour;
        TryAddMoney(invest, GameConfig::CoinWay::cw_city_investIncome);
        if (ResBarsShown(ActiveStateId()))
            ChangeNotices::Post(Change::Income, GameConfig::CoinWay::cw_city_investIncome, invest);
    }
}

void DataSysUser::OnDayChange() {
    auto& c = Company();
    for (const auto& r : c.allRoutes)
        if (r) r->CalcuateWeather();
    // The map's marks redraw on the day that ends, before the routes start the new one.
    RefreshMapMarks();
    for (const auto& r : c.allRoutes)
        if (r) r->OnDayChange();

    const int32_t wages = c.TotalSalary();
    // Wages are paid in full or not at all: cash of 500 covers wages of 500, while 499 does not.
    // On an unpaid day the method ends here, so the steps below, from the fuel bill to the backup,
    // do not run.
    if (c.Cash() < wages) {
        for (const auto& r : c.allRoutes)
            if (r) r->DeceaseCrewMood(-5);
        RulesHooks::Dialogs().AddScrollMsg(MutiText("notPaySalary"), 2);
        return;
    }
    int32_t taken = TryUseMoney(wages, GameConfig::CoinCostWay::ccw_wage, true);
    RulesHooks::Dialogs().AddScrollMsg(ModelContext::Format(MutiText("paySalary"), {std::to_string(taken)}), 0);

    // Both still read the day that just ended: the new finance record comes below.
    // The product can pass the 32-bit range: saturate rather than wrap to a negative bill.
    const int64_t fuelBill = static_cast<int64_t>(c.TodayFuelPrice()) * c.GetLastDayFuelCost();
    const int32_t fuel = static_cast<int32_t>(std::clamp<int64_t>(fuelBill, INT32_MIN, INT32_MAX));
    taken = TryUseMoney(fuel, GameConfig::CoinCostWay::ccw_fuel, true);
    RulesHooks::Dialogs().AddScrollMsg(ModelContext::Format(MutiText("payFuelCost"), {std::to_string(taken)}), 0);

    // Debt comes last and is paid only if wages and fuel left some cash.
    if (c.debt > 0 && c.Cash() > 0) {
        taken = TryUseMoney(c.debt, GameConfig::CoinCostWay::ccw_payDebt, true);
        RulesHooks::Dialogs().AddScrollMsg(ModelContext::Format(MutiText("payDebt"), {std::to_string(taken)}), 0);
    }

    // The wages above were summed before these steps, so the bill is for the crew as it stood
    // before them.
    ApplyCrewChanges();
    RotateCrews();
    RecoverOffDutyCrewMood();

    // The records must take the day's figures before the counters are zeroed: a best of 800 and a
    // day of 950 leave 950 and 0.
    c.highestDayIncome = std::max(c.highestDayIncome, c.currentDayIncome);
    c.highestDayPassengerCount = std::max(c.highestDayPassengerCount, c.currentDayPassengerCount);
    c.currentDayIncome = 0;
    c.currentDayPassengerCount = 0;
    viewUser->AddDailyInfo();

    // A new day's first look at the books, once the company has three routes.
    GuideHooks& guide = RulesHooks::Guide();
    if (guide.HasGuide() && !guide.IsGuideDone(51007)) {
        // Closing this dialog uses up the turn; the guide is tried again at a later day change.
        if (RulesHooks::Dialogs().IsNewRouteDoneDialogVisible()) RulesHooks::Dialogs().CloseNewRouteDoneDialog();
        else if (RulesHooks::Guide().CanResponseClick() && ActiveStateId() == GameStateID::ST_BUILDING &&
                 c.allRoutes.Count() >= 3)
            guide.ActiveGuides(51007);
    }

    SaveLoadMgr::SaveBak();
}
