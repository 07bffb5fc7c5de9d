/*
 * Checks the saved records on their own, without the game fixture: which fields they list, what
 * they hold when empty or made by New(), and the small calculations they carry. The shape and
 * default tests hand a collector to a record's Fields method, which calls it with the saved name
 * and a reference to the member, so one field list serves both the save and these checks. The
 * Patch4V1112 tests build a user with a single route, run the upgrade for an old version number
 * and compare the route's slot arrays, which hold five entries per item.
 */
#include "model/DailyInstanceRecord.h"
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "model/PBIAPOrder.h"
#include "model/PBViewUser.h"
#include "model/Reward.h"
#include "save/SaveSerializer.h"
#include "support/CompanyFixture.h"
#include "support/RecordDiff.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Collects the saved names of a record, in the order its field list gives them.
struct NameCollector {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
};

// Works on a default-constructed record, since the names do not depend on the values.
template <class R>
std::vector<std::string> SavedNames() {
    R r;
    NameCollector c;
    r.Fields(c);
    return c.names;
}

// Pins the number of saved fields and the two ends of the list, so adding or removing a field
// means changing the count given here.
template <class R>
void ExpectShape(std::size_t count, const std::string& first, const std::string& last) {
    auto names = SavedNames<R>();
    // Must be an ASSERT: front() and back() below are undefined on an empty vector.
    ASSERT_EQ(names.size(), count) << R::kTypeName;
    EXPECT_EQ(names.front(), first) << R::kTypeName;
    EXPECT_EQ(names.back(), last) << R::kTypeName;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << R::kTypeName << " repeats a name";
}

// Names the fields of a record that are not zero, false or null.
struct NonZeroCollector {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T& v) {
        // Numbers and enums are compared with their zero value, engine containers are asked for
        // IsNull, and what remains is treated as a pointer. An empty list that is not null is
        // therefore reported as set.
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (v != T{}) names.emplace_back(name);
        } else if constexpr (requires { v.IsNull(); }) {
            if (!v.IsNull()) names.emplace_back(name);
        } else {
            if (v != nullptr) names.emplace_back(name);
        }
    }
};

template <class R>
void ExpectAllZero() {
    R r;
    NonZeroCollector c;
    r.Fields(c);
    // front() is evaluated only when the expectation fails, and then the vector has at least one
    // name.
    EXPECT_TRUE(c.names.empty()) << R::kTypeName << " starts with " << c.names.front();
}

// Takes a record made by New() through a write and a read and expects no difference.
// FirstDifference returns an empty string when two records match.
template <class R>
void ExpectNewSurvivesTheSave(std::shared_ptr<R> made) {
    // Without this check a New() that set nothing would pass, as a field lost in the save would
    // read back as the same zero.
    EXPECT_NE(recorddiff::FirstDifference(made, std::make_shared<R>()), "") << R::kTypeName << ": New() sets nothing";
    std::string bytes, error;
    ASSERT_TRUE(SaveSerializer::Serialize(made, bytes, &error)) << R::kTypeName << ": " << error;
    std::shared_ptr<R> read;
    ASSERT_TRUE(SaveSerializer::Deserialize(bytes, read, &error)) << R::kTypeName << ": " << error;
    EXPECT_EQ(recorddiff::FirstDifference(made, read), "") << R::kTypeName;
}

}  // namespace

TEST(RecordFields, EveryRecordListsEachSavedFieldOnceInOrder) {
    ExpectShape<PBViewUser>(110, "id", "iapOrders");
    ExpectShape<PBViewCompany>(48, "currentLevel", "highestDayPassengerCount");
    ExpectShape<PBRoute>(38, "type", "cityEventLocation");
    ExpectShape<PBFlight>(19, "id", "bActivated");
    ExpectShape<PBViewEmployee>(10, "characterId", "salaryAddOn");
    ExpectShape<PBViewCompany::PBCrewChange>(3, "characterId", "newRouteCrewIdx");
    ExpectShape<PBViewCompany::PBFoodStorage>(3, "count", "unlocked");
    ExpectShape<PBKitchenLine>(5, "id", "foodCount");
    ExpectShape<PBContainerObject>(4, "type", "paramList");
    ExpectShape<PBAirPlane>(6, "id", "location");
    ExpectShape<PBPassengers>(2, "lastId", "allInfo");
    ExpectShape<PBPassengerInfo>(13, "id", "bag");
    ExpectShape<DailyInfo>(20, "year", "fuelPrice");
    ExpectShape<GameTime>(2, "localSysTime", "gameMinutes");
    ExpectShape<DailyInstanceRecord>(19, "income", "dishesDone");
    ExpectShape<Reward>(2, "rewardType", "rewardCount");
    ExpectShape<PBIAPOrder>(4, "orderId", "bGranted");

    // Spots where the order is easy to get wrong.
    auto u = SavedNames<PBViewUser>();
    // The index counts from 0, so this is the sixth saved field.
    EXPECT_EQ(u[5], "myCompany");
    EXPECT_EQ(u[33], "NBGStatusDic");
    auto c = SavedNames<PBViewCompany>();
    EXPECT_EQ(c[33], "crewChangeInfo");
    EXPECT_EQ(c[34], "newRouteStartTick");
    // A nested record's type name joins the outer and inner names with a plus sign.
    EXPECT_STREQ(PBViewCompany::PBFoodStorage::kTypeName, "PBViewCompany+PBFoodStorage");
    EXPECT_STREQ(PBViewCompany::PBCrewChange::kTypeName, "PBViewCompany+PBCrewChange");
}

TEST(RecordDefaults, ReadRecordsStartAllNullAndNewAppliesConstructorDefaults) {
    // A record read from a file starts with every field zero or null, so the
    // load repairs see what the file left out.
    ExpectAllZero<PBViewUser>();
    ExpectAllZero<PBViewCompany>();
    ExpectAllZero<PBRoute>();
    ExpectAllZero<PBFlight>();
    ExpectAllZero<PBPassengers>();
    ExpectAllZero<PBPassengerInfo>();
    ExpectAllZero<DailyInfo>();
    ExpectAllZero<GameTime>();

    // New() gives each record its constructor defaults, and a save and a read
    // keep every one of them.
    ExpectNewSurvivesTheSave(PBViewUser::New());
    ExpectNewSurvivesTheSave(PBViewCompany::New());
    ExpectNewSurvivesTheSave(PBRoute::New());
    ExpectNewSurvivesTheSave(PBPassengers::New());
}

TEST(PBViewCompanyCash, SetterStoresBeforeRaisingAndTotalCashSaturates) {
    auto c = PBViewCompany::New();
    std::vector<int64_t> seen;
    // The listener reads Cash() while the event is being raised, so raising it before storing
    // would record the old amount.
    int token = c->OnCashChange.Add([&] { seen.push_back(c->Cash()); });
    c->SetCash(750);
    // This is 4294967301, which needs 33 bits; cut to 32 bits it would read 5.
    c->SetCash(int64_t{0x100000005});
    EXPECT_EQ(seen, (std::vector<int64_t>{750, 0x100000005}));  // stored before it is raised
    // TotalCash clamps to the 32-bit range instead of wrapping, at the upper end here and at the
    // lower end for the -5000000000 below.
    EXPECT_EQ(c->TotalCash(), INT32_MAX);
    c->SetCash(-5000000000LL);
    EXPECT_EQ(c->TotalCash(), INT32_MIN);
    c->SetCash(-12);
    EXPECT_EQ(c->TotalCash(), -12);
    c->OnCashChange.Remove(token);
    c->SetCash(1);
    // Four of the five amounts were heard; the last, 1, was set after the listener was removed.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(DailyInfoWindow, KeepsTheNewestThirtyNewestFirst) {
    PBViewUser read;  // a loaded record without the list
    // The day is just a running number here, as month 2 has no day 31. The 31st entry pushes out
    // day 1, which leaves day 31 at index 0 and day 2 at index 29.
    for (int d = 1; d <= 31; ++d) read.AddDailyInfo(1, 2, d);
    ASSERT_EQ(read.dailyInfos.Count(), 30);
    EXPECT_EQ(read.dailyInfos[0]->day, 31);
    EXPECT_EQ(read.dailyInfos[29]->day, 2);
    for (auto& info : read.dailyInfos) {
        EXPECT_GE(info->fuelPrice, 8);
        EXPECT_LE(info->fuelPrice, 11);
        EXPECT_EQ(info->income_ticket, 0);
    }
}

TEST(DailyInfoValues, ProfitAndSeason) {
    DailyInfo d;
    d.income_ticket = 100;
    d.income_adv = 20;
    d.income_shop = 3;
    d.income_offline = 4;
    d.income_others = 5;
    d.income_invest = 6;
    d.cost_wage = 10;
    d.cost_construction = 1;
    d.cost_newRoute = 2;
    d.cost_routeUpgrade = 3;
    d.cost_invest = 4;
    d.cost_fuel = 5;
    d.cost_others = 6;
    d.cash = 1000;  // not part of the profit
    // Income is 100 + 20 + 3 + 4 + 5 + 6 = 138 and cost is 10 + 1 + 2 + 3 + 4 + 5 + 6 = 31, which
    // gives 107.
    EXPECT_EQ(d.Profit(), 138 - 31);
    // Entry 0 is a filler so that the month can serve as the index. December has a value of its
    // own, 5, and does not share the 1 of January and February.
    const int seasons[13] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
    for (int m = 1; m <= 12; ++m) {
        d.month = m;
        EXPECT_EQ(d.Season(), seasons[m]) << "month " << m;
    }
}

namespace {

// The route is shared, not copied, so a test that keeps its own pointer sees what the patch
// changes.
std::shared_ptr<PBViewUser> UserWithRoute(std::shared_ptr<PBRoute> r) {
    auto u = PBViewUser::New();
    u->myCompany = PBViewCompany::New();
    u->myCompany->allRoutes.Add(std::move(r));
    return u;
}

// Cuts out the five slots of one item; the groups start at 0, 5 and 10.
std::vector<int32_t> Slots(const engine::IntArray& a, int first) {
    return std::vector<int32_t>(a.begin() + first, a.begin() + first + 5);
}

}  // namespace

TEST(Patch4V1112, RunsOnlyForVersion1_0_32AndOlder) {
    struct Case {
        int main, sub, minor;
        bool runs;
    };
    // The version is compared part by part: 0.9.99 runs although 99 is above 32, and 1.1.0 does
    // not although its last part is 0.
    const Case cases[] = {{0, 9, 99, true},  {1, 0, 32, true}, {1, 0, 0, true},
                          {1, 0, 33, false}, {1, 1, 0, false}, {2, 0, 0, false}};
    for (const auto& k : cases) {
        auto r = PBRoute::New();
        r->cityUpgradeableItemLevels = {};  // empty: treated as missing, so a run rebuilds it
        auto u = UserWithRoute(r);
        // The capture has to exist before the patch is called, or the line it looks for would be
        // missed.
        engine::LogCapture log;
        u->Patch4V1112(k.main, k.sub, k.minor);
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "### Patch4V1112"), k.runs)
            << k.main << "." << k.sub << "." << k.minor;
        EXPECT_EQ(r->cityUpgradeableItemLevels.Length() == 15, k.runs);
    }
}

TEST(Patch4V1112, RenumbersLevelsAndRepairsPositions) {
    auto r = PBRoute::New();
    // The first two counts disagree with the slots filled below, three for 13001 and two for
    // 13002, and the patch must correct them to 3 and 2.
    r->cityUpgradableItems = {9, 1, 4, 0};
    // Item 13001: levels 0,2,0,5,1; slot 1 lacks its tile, slot 2 has a tile but no sub-level.
    int lv[5] = {0, 2, 0, 5, 1}, sub[5] = {0, 3, 0, 1, 2}, pos[5] = {0, 0, 15, 16, 17};
    for (int j = 0; j < 5; ++j) {
        r->cityUpgradeableItemLevels[j] = lv[j];
        r->cityUpgradeableItemSubLevels[j] = sub[j];
        r->cityUpgradeableItemPos[j] = pos[j];
    }
    // Item 13002: two slots on tile 20 reset all five tiles.
    r->cityUpgradeableItemLevels[5] = 1;
    r->cityUpgradeableItemSubLevels[5] = 1;
    r->cityUpgradeableItemPos[5] = 20;
    r->cityUpgradeableItemLevels[6] = 1;
    r->cityUpgradeableItemSubLevels[6] = 1;
    r->cityUpgradeableItemPos[6] = 20;
    auto u = UserWithRoute(r);
    u->Patch4V1112(1, 0, 32);

    // The three used slots end up numbered 1 to 3 without gaps: slot 4 gets 1, slot 3 gets 2 and
    // slot 1 gets 3, so the old 5 is gone.
    EXPECT_EQ(Slots(r->cityUpgradeableItemLevels, 0), (std::vector<int32_t>{0, 3, 0, 2, 1}));
    // Slot 1 receives its default tile, 13 + 1 = 14. Slot 2 has no sub-level, so its tile 15 is
    // dropped.
    EXPECT_EQ(Slots(r->cityUpgradeableItemPos, 0), (std::vector<int32_t>{0, 14, 0, 16, 17}));
    EXPECT_EQ(Slots(r->cityUpgradeableItemLevels, 5), (std::vector<int32_t>{2, 1, 0, 0, 0}));
    // After a clash each slot returns to its default tile, 19 plus the slot number, and the unused
    // slots get one too.
    EXPECT_EQ(Slots(r->cityUpgradeableItemPos, 5), (std::vector<int32_t>{19, 20, 21, 22, 23}));
    // 13003 is left alone; 13004 holds nothing, so its count stays.
    EXPECT_EQ(r->cityUpgradableItems, (engine::List<int32_t>{3, 2, 4, 0}));
}

TEST(Patch4V1112, SaveWithoutSlotArraysGetsThemFromTheCounts) {
    PBRoute r;  // as read from an old file: no arrays at all
    r.cityUpgradableItems = {2, 0, 7, 5};
    // The user gets a copy of r, so the results have to be read through the route below.
    auto u = UserWithRoute(std::make_shared<PBRoute>(r));
    auto& route = *u->myCompany->allRoutes[0];
    u->Patch4V1112(1, 0, 20);
    // A count of 2 fills the first two slots with levels 1 and 2, each with sub-level 3.
    EXPECT_EQ(Slots(route.cityUpgradeableItemLevels, 0), (std::vector<int32_t>{1, 2, 0, 0, 0}));
    EXPECT_EQ(Slots(route.cityUpgradeableItemSubLevels, 0), (std::vector<int32_t>{3, 3, 0, 0, 0}));
    EXPECT_EQ(Slots(route.cityUpgradeableItemPos, 0), (std::vector<int32_t>{13, 14, 15, 16, 17}));
    EXPECT_EQ(Slots(route.cityUpgradeableItemLevels, 5), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Slots(route.cityUpgradeableItemPos, 5), (std::vector<int32_t>{19, 20, 21, 22, 23}));
    // This group belongs to the fourth count, 5, which fills all five slots; the third count, 7,
    // has no slots.
    EXPECT_EQ(Slots(route.cityUpgradeableItemLevels, 10), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Slots(route.cityUpgradeableItemPos, 10), (std::vector<int32_t>{7, 8, 9, 10, 11}));
}

TEST(Patch4V1112, ToleratesAReadRecordWithoutCountsOrCompany) {
    PBViewUser noCompany;
    // Passes by returning: the null company must not be dereferenced.
    noCompany.Patch4V1112(1, 0, 1);
    PBRoute r;  // neither counts nor arrays
    auto u = UserWithRoute(std::make_shared<PBRoute>(r));
    u->Patch4V1112(1, 0, 1);
    // Slot 14 is the last of the third group, so its tile is 7 + 4 = 11. Tiles are laid out even
    // when there are no counts.
    EXPECT_EQ(u->myCompany->allRoutes[0]->cityUpgradeableItemPos[14], 11);
}

TEST(CompanyFixture, CrewIsOneObjectInTheRouteAndTheEmployeeList) {
    auto u = fixture::MidGameUser();
    auto& c = *u->myCompany;
    ASSERT_EQ(c.allRoutes.Count(), 3);
    // Comparing shared pointers compares addresses, so an equal copy of the employee would fail
    // here.
    EXPECT_EQ(c.allRoutes[0]->pilot2, c.allEmployees[3]);
    EXPECT_EQ(c.allRoutes[1]->hostress, c.allEmployees[6]);
    EXPECT_EQ(c.foodStorage.Count(), 32);
    EXPECT_EQ(c.Cash(), int64_t{5000000000});
    EXPECT_EQ(u->dailyInfos[0]->day, 3);
    EXPECT_EQ(fixture::MidGamePassengers()->allInfo.Count(), 3);
}
