// A new game, and the steps that bring a loaded save up to date.
#include "model/GuideHooks.h"
#include "model/DataSysUser.h"

#include "model/AppHooks.h"
#include "app/Clock.h"
#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "design/ObjectTypes.h"
#include "design/GameDesignHolder.h"
#include "design/LevelConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "model/AnalyticsHooks.h"
#include "model/RulesHooks.h"
#include "save/SaveLoadMgr.h"
#include "engine/core/TimeSpan.h"

#include <algorithm>
#include <vector>

namespace {
// Builds the data of a new game and repairs the data of a loaded one. CreateNewGame makes the user
// and company, sets dates, sound and world time, adds the first objects and route, and saves at
// the end; with the guide off it also hands out a crew and more money. OnUserDataLoaded fills in
// unset values, makes employees and route slots agree in both directions, rebuilds the review
// lists and removes crew changes that cannot stand. OnGameLoaded looks up the income needed for
// the next level.
constexpr int32_t kFirstRoute = 20001;
constexpr int32_t kFirstPilot = 11001;
constexpr int32_t kFirstHostess = 12001;
// Equal to kFirstPilot only by value: this one is a key among a shop's children, the other a
// person id, so they change independently.
constexpr int32_t kTaxFreeShopPart = 11001;

void SetFirstDayAllowances(PBViewUser& u, bool iap) {
    u.timesLeftForAdv2Mana = iap ? GameConfig::maxTimesAdv2ManaPerDayIAP : GameConfig::maxTimesAdv2ManaPerDay;
    u.timesLeftForAdv2Money = iap ? GameConfig::maxTimesAdv2CoinPerDayIAP : GameConfig::maxTimesAdv2CoinPerDay;
    // Copies the money allowance, so it has to follow the line that sets it.
    u.timesLeftForAdv2RaisePrice = u.timesLeftForAdv2Money;
    u.timesLeftForAdv2SaveTimeCard = GameConfig::maxTimesAdv2SaveTimeCardPerDay;
    u.timesLeftForAdv2RecoverFatigue = GameConfig::maxTimesAdv2SaveTimeCardPerDay;
    u.timeslLeftForAdv2Recruit0 = 2;
    u.timeslLeftForAdv2Recruit1 = 1;
    u.timeslLeftForAdv2Recruit2 = 1;
    u.bTodayFreeManaGot = false;
    u.timesLeftForAdv2SpeedUpFoodProduction = GameConfig::maxTimesLeftForAdv2SpeedUpFoodProduction;
}
}  // namespace

void DataSysUser::CreateNewGame() {
    // The references taken below point into these objects, so both are made before anything is
    // filled in.
    viewUser = PBViewUser::New();
    viewUser->myCompany = PBViewCompany::New();
    viewUser->baseCity = "绿城";
    gameTimeSaved = GameTime::New();
    auto& u = *viewUser;
    auto& c = Company();
    c.SetCash(1000);
    c.energy = GameConfig::maxEnergy;
    u.mana = 0;
    c.debt = 0;
    u.accelerationPowerLeft = static_cast<float>(GameConfig::accelerationPowerMax);

    const bool guide = RulesHooks::Guide().IsEnabled();
    u.bGuideEnabled = guide;
    if (!guide) UnlockAllFunctionalities();

    ResetDailyTaskStatus();
    ReseCommersial1TaskStatus();
    ReseCommersial2TaskStatus();
    u.bSoundOn = false;
    u.bMusicOn = false;
    SysUtil::GetVersionCode(SysUtil::appVersion, u.saveSlotMainVersion, u.saveSlotSubVersion, u.saveSlotMinorVersion);

    auto* clock = RulesHooks::Application().TimeClock();
    const engine::DateTime now = clock ? clock->Now() : engine::DateTime();
    // Sign-in, last check and new game all start on the same date. Without a clock that is the
    // default date.
    u.signInYear = u.lastCheckYear = u.newGameYear = now.Year();
    u.signInMonth = u.lastCheckMonth = u.newGameMonth = now.Month();
    u.signInDay = u.lastCheckDay = u.newGameDay = now.Day();
    u.tigerMachineTickets = 1;
    u.signInDays = 1;
    u.bNewSaveFirstDay = true;

    auto& app = RulesHooks::Application();
    const bool snd = app.HasSound();
    if (snd) {
        app.MusicEnable(true);
        app.SoundEnable(true);
    }
    if (auto* flags = GameConfig::MutableFlags()) {
        flags->bEnergyMode = false;
        flags->bVibrate = true;
    }
    // These replace the false values set earlier. With no sound available both settings are stored
    // as on.
    u.bMusicOn = snd ? app.MusicEnable() : true;
    u.bSoundOn = snd ? app.SoundEnable() : true;
    // Read back after the flags were set, so the save agrees with the running setting even when
    // there were no flags to change.
    u.bEnegryMode = GameConfig::Flags().bEnergyMode;

    if (clock) {
        // The reset comes first, as it would otherwise undo the start at 3:30.
        clock->ResetWorldTime();
        clock->WorldHour(3);
        clock->WorldMinute(30);
    }
    CreateInitObjects();
    SetFirstDayAllowances(u, IAPEnabled());
    AddNewRoute(kFirstRoute);

    // Without the guide the player starts ready to fly: a pilot and a hostess on the first route,
    // up to two active flights, 500 mana and 10000 cash instead of 0 and 1000.
    if (!guide) {
        AddNewEmployee(kFirstPilot);
        AddNewEmployee(kFirstHostess);
        auto route = GetRoute(kFirstRoute);
        AssignPilot2Route(GetEmployeeByPeopleId(kFirstPilot), route, 0, false);
        AssignHostress2Route(GetEmployeeByPeopleId(kFirstHostess), route, 0, false);
        if (route)
            for (std::size_t i = 0; i < route->flights.size() && i < 2; ++i)
                if (route->flights[i]) route->flights[i]->bActivated = true;
        u.mana = 500;
        c.cash = 10000;  // the field itself: no cash-change event
    }

    c.CheckUpgradeLevel();
    // Every storage slot exists from the start and only the first ones are open: with 12 slots and
    // an initial count of 4, slots 0 to 3 are unlocked.
    for (int32_t i = 0; i < GameConfig::maxStorageGrid; ++i) {
        auto grid = PBViewCompany::PBFoodStorage::New();
        grid->unlocked = i < GameConfig::shopInitialStorageGridCount;
        c.foodStorage.Add(grid);
    }
    u.AddDailyInfo();
    // The level test is waived but the price is not, so this has to come after the cash is set.
    // Food 0 leaves the line idle until it is given a dish.
    AddKitchenLine(0, false);
    CheckGameFunctionalities();
    CreateTimeLimitPackList();
    SaveUser();
    RulesHooks::Analytics().Track("register", "#first_check_id", SysUtil::GetDeviceIdentifier());
}

void DataSysUser::CreateInitObjects() {
    for (int32_t type : {ObjectType::CheckInDesk, ObjectType::SecurityCheck, ObjectType::BoardingGate,
                         ObjectType::Benches, ObjectType::MainHall})
        UnlockObject(type, 1);
}

void DataSysUser::OnGameLoaded() {
    // At the highest level there is no next row and the threshold keeps its value.
    if (auto row = GameDesignHolder::Current().GetCompanyLevelConfig(GetPlayerLevel4FunctionalityOpen() + 1))
        nextLevelMoneyThreshold = row->GetIncomeRequireMent();
}

void DataSysUser::OnUserDataLoaded() {
    auto& u = *viewUser;
    CheckGameFunctionalities();
    u.CheckMemberParameters();
    CreateTimeLimitPackList();
    auto& c = Company();
    // Lifts a lower or zero rate to 20 an hour, one point every 180 seconds.
    if (c.energyRecoveryPerHour < 20.0f) c.energyRecoveryPerHour = 20.0f;

    const auto& design = GameDesignHolder::Current();
    for (auto& e : c.allEmployees) {
        if (!e) continue;
        // A maximum of 0 marks a mood that was never filled in. If there is no person row it stays
        // 0 and is tried again at the next load.
        if (e->maxMood == 0) {
            if (auto cfg = design.GetPeopleConfig(e->characterId)) e->maxMood = e->curMood = cfg->stemina;
            else engine::Log::Error("employee {} has no person row; its mood stays 0", e->characterId);
        }
        if (auto route = GetRoute(e->routeId)) {
            // The route's slots decide: an employee who names a route that does not hold them
            // loses the claim. Type 0 is looked for in the pilot slots, any other type in the
            // hostess slots.
            bool held = e->type == 0 ? (route->pilot == e || route->pilot2 == e)
                                     : (route->hostress == e || route->hostress2 == e);
            if (!held) e->routeId = 0;
        }
        // Looked up again because routeId may just have been zeroed. Once the claim is confirmed,
        // the same person is taken out of every other route: held by 20001 and 20002 with routeId
        // 20001, they leave 20002.
        if (GetRoute(e->routeId)) {
            for (auto& other : c.allRoutes) {
                if (!other || other->type == e->routeId) continue;
                for (auto* slot : {&other->pilot, &other->pilot2, &other->hostress, &other->hostress2})
                    if (*slot == e) slot->reset();
            }
        }
    }
    // Has to follow the employee pass. Someone who named 20003 but sits in 20001 was set to 0
    // there and gets 20001 here. Crew found in a slot but missing from the employee list are added
    // to it.
    for (auto& r : c.allRoutes) {
        if (!r) continue;
        if (r->cityWeather == 0) r->CalcuateWeather();
        for (auto* slot : {&r->pilot, &r->pilot2, &r->hostress, &r->hostress2}) {
            auto e = *slot;
            if (!e) continue;
            if (!c.allEmployees.Contains(e)) c.allEmployees.Add(e);
            if (e->routeId == 0) e->routeId = r->type;
        }
    }
    CalculateInvestIncome();

    // Three parallel lists, where one index means the same review in each. They are emptied first
    // so a second load does not double the entries.
    flightReviews = engine::List<int32_t>::Empty();
    flightReviewRoutes = engine::List<int32_t>::Empty();
    flghtReviewPassengers = engine::List<int32_t>::Empty();
    for (const auto& r : c.allRoutes) {
        if (!r) continue;
        for (std::size_t i = 0; i < r->reviews.size(); ++i) {
            flightReviews.Add(r->reviews[i]);
            flightReviewRoutes.Add(r->type);
            // A save whose passenger list is shorter keeps the lists in step with passenger 1.
            flghtReviewPassengers.Add(i < r->reviewPassenger.size() ? r->reviewPassenger[i] : 1);
        }
    }

    const int64_t now = NowTicks();
    constexpr int64_t kMinute = 60 * engine::TimeSpan::TicksPerSecond;
    // A tick below 1 means no play is recorded; it is set to one minute ago.
    if (u.lastRewardAd4DiamondPlayTick < 1) u.lastRewardAd4DiamondPlayTick = now - kMinute;
    if (u.lastRewardAd4MoneyPlayTick < 1) u.lastRewardAd4MoneyPlayTick = now - kMinute;

    const int32_t cool = GameConfig::maxTrainBookGameCoolDownDuration;
    if (c.trainBook1GameTimes < 1 && c.trainBook1GameCoolDownStartTick == 0) {
        // Dated back by the full cooldown, so CheckTrainBook1GameCoolDownCompleted is true on its
        // next call and the games are refilled.
        c.trainBook1GameCoolDownStartTick = now - cool * engine::TimeSpan::TicksPerSecond;
        c.trainBook1GameCoolDownSeconds = cool;
    }
    if (c.trainBook2GameTimes < 1 && c.trainBook2GameCoolDownStartTick == 0) {
        c.trainBook2GameCoolDownStartTick = now - cool * engine::TimeSpan::TicksPerSecond;
        c.trainBook2GameCoolDownSeconds = cool;
    }
    // With no start tick the research check already reports it finished, so the total is cleared
    // to match.
    if (c.newFoodId > 0 && c.newFoodStartTick == 0) c.newFoodTotalSeconds = 0;
    if (c.newRouteId > 0 && c.newRouteStartTick == 0) c.newRouteTotalSeconds = 0;

    if (!c.crewChangeInfo.IsNull()) {
        // Collected first and removed after the loops, because removing an entry would disturb the
        // list being walked.
        std::vector<std::shared_ptr<PBViewCompany::PBCrewChange>> drop;
        auto kindOf = [&](int32_t id) {
            auto cfg = design.GetPeopleConfig(id);
            return cfg ? cfg->type : -1;
        };
        for (const auto& m : c.crewChangeInfo) {
            if (!m) continue;
            if (m->newRouteId > 0) {
                for (const auto& o : c.crewChangeInfo) {
                    if (!o || o == m || o->characterId == m->characterId) continue;
                    // Two people clash when they want the same place on the same route and are of
                    // the same kind; a pilot and a hostess may share an index. Each entry is
                    // compared from its own side, so both of a clashing pair are dropped.
                    if (o->newRouteId == m->newRouteId && o->newRouteCrewIdx == m->newRouteCrewIdx &&
                        kindOf(o->characterId) == kindOf(m->characterId))
                        drop.push_back(o);
                }
            } else if (m->characterId >= 1 && !GetEmployeeByPeopleId(m->characterId)) {
                // A change that names no new route is dropped when its person is no longer
                // employed.
                drop.push_back(m);
            }
        }
        for (const auto& m : drop) c.crewChangeInfo.Remove(m);
    }

    if (const auto* shops = c.allObjects.Find(ObjectType::TaxFreeShop))
        for (const auto& o : *shops) {
            if (!o) continue;
            o->children.Ensure();
            // Only a missing entry is given 4; a saved value is kept.
            if (!o->children.ContainsKey(kTaxFreeShopPart)) o->children.Set(kTaxFreeShopPart, 4);
        }
    RrefreshRewardAvailablilities(false);
}
