// Route economy, airport objects and the scene passenger registry on the shipped content.
#include "RulesFixture.h"

#include "design/ObjectLevelConfig.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"

#include <vector>

class RouteEconomyTest : public RulesFixture {};

// The price is the base plus the add-ons of the three levels, 100 + 10 + 6 + 2 = 118, and the
// timed raise multiplies that sum by 1.5. One route serves all steps, so changed levels are put
// back before 118 is expected again.
TEST_F(RouteEconomyTest, TicketPriceWithAddOnsRaiseAndReviewExtra) {
    auto r = AddRoute(20004);  // base 100
    r->airplaneLevel = 3;  // +10
    r->seatLeve = 3;  // +6
    r->entertainmentLevel = 1;  // +2
    EXPECT_EQ(r->TicketAddon(), 18);
    EXPECT_EQ(r->TicketPrice(), 118);
    user().StartRaisePrice();
    EXPECT_EQ(user().GetRaisingPriceLeftTime(), 300);
    EXPECT_EQ(r->TicketPrice(), 177);
    EXPECT_EQ(r->TicketPriceWithoutRaiseByAd(), 118);
    // A raise that is no whole number is floored: 117 x 1.5 = 175.5 costs 175.
    r->airplaneLevel = 2;  // +5
    // Entertainment still adds 2, so the add-on is 5 + 10 + 2 = 17. The odd sum of 117 is what
    // makes the rounding visible.
    r->seatLeve = 4;  // +10
    EXPECT_EQ(r->TicketAddon(), 17);
    EXPECT_EQ(r->TicketPrice(), 175);
    r->airplaneLevel = 3;
    r->seatLeve = 3;
    Advance(300);
    EXPECT_TRUE(user().CheckRaisingPriceCompleted());
    user().OnRaisingPriceCompleted();
    EXPECT_EQ(r->TicketPrice(), 118);
    // The company's rate counts every route's reviews: a second route's reviews
    // set it (0.5, 0.6, 0.45, 0.8) beside the priced route's own rate.
    auto other = AddRoute(20001);
    struct Case {
        int32_t otherGood, otherTotal, good, total, extra, byRate;
    };
    // In the first row the company stands at (3 + 3) / (8 + 4) = 0.5 and the route at 3 / 4 =
    // 0.75, a lead of 0.25 that gives an extra of 25. The second row leads by 0.7 - 0.6 and gets
    // 10. A route at 1.0 beside a company at 0.45 gets nothing, nor does one that trails, 0.7
    // against 0.8. The company's own addition is 0 at 0.45 and 0.5, 5 at 0.6 and 15 at 0.8.
    for (const auto& k :
         std::vector<Case>{{3, 8, 3, 4, 25, 0}, {2, 5, 7, 10, 10, 5}, {5, 16, 4, 4, 0, 0}, {9, 10, 7, 10, 0, 15}}) {
        SCOPED_TRACE(k.good * 100 + k.total);
        other->goodReviewCount = k.otherGood;
        other->totalReviewCount = k.otherTotal;
        r->goodReviewCount = k.good;
        r->totalReviewCount = k.total;
        EXPECT_EQ(r->TicketAddonExtra(), k.extra);
        EXPECT_EQ(company().TicketAddByRate(), k.byRate);
        EXPECT_EQ(r->TicketPrice(), 118 + k.extra + k.byRate);
    }
}

TEST_F(RouteEconomyTest, PoolCapacityAndIncomes) {
    auto r = AddRoute(20001);  // 60 a day, base price 60
    r->cityUpgradableItems = {2, 0, 0, 0};
    r->cityUpgradeableItemLevels[0] = 1;
    r->cityUpgradeableItemSubLevels[0] = 3;  // +10
    r->cityUpgradeableItemLevels[1] = 2;
    r->cityUpgradeableItemSubLevels[1] = 1;  // +4
    EXPECT_EQ(r->GetPassengerCountPerDay(), 74);
    r->StartHotness(2);
    EXPECT_EQ(r->GetRealPassengerCountPerDay(), 77);
    r->airplaneLevel = 2;  // 30 seats
    AddFlight(*r, 0);
    AddFlight(*r, 0)->estimatedSeatSold = 10;
    r->todayPassengerCountLeft = 80;
    // Two flights of 30 seats give 60, fewer than the 80 passengers left, so the seats limit both
    // estimates. The 10 seats estimated as sold on one flight do not lower them. The estimates
    // differ in price: the offline one leaves out the advert raise.
    EXPECT_EQ(r->FlightCapacity(), 60);
    EXPECT_EQ(r->EstimatedIncome4Offline(), 60 * r->TicketPriceWithoutRaiseByAd());
    EXPECT_EQ(r->EstimateIncome(), 60 * r->TicketPrice());
    EXPECT_EQ(r->GetPassengers4FlightToday(0, 30), 30);
    EXPECT_EQ(r->todayPassengerCountLeft, 50);
}

TEST_F(RouteEconomyTest, WeatherIsDrawnFromTheSeasonOfTheClimate) {
    auto temperate = AddRoute(20001), tropic = AddRoute(20003), frigid = AddRoute(20004);
    const auto& h = design();
    for (int month = 1; month <= 12; ++month) {
        user().viewUser->dailyInfos[0]->month = month;
        // The division puts months 1-2, 3-5, 6-8 and 9-11 into seasons 0 to 3. December gives 12 /
        // 3 + 1 = 5 and is held at index 3, so it shares the table of September to November.
        const int s = month / 3 + 1;
        const auto season = static_cast<std::size_t>(s < 4 ? s - 1 : 3);
        for (int i = 0; i < 20; ++i) {
            for (auto& [route, table] : {std::pair{temperate, &h.seasonWeathers4Temperate[season]},
                                         std::pair{tropic, &h.seasonWeathers4Tropic[season]},
                                         std::pair{frigid, &h.seasonWeathers4Frigid[season]}}) {
                route->CalcuateWeather();
                const int32_t w = route->cityWeather;
                // Code 12 passes even if the table lacks it, since it replaces a drawn weather
                // that the company's level spares.
                EXPECT_TRUE(w == 12 || std::find(table->begin(), table->end(), w) != table->end()) << month << " " << w;
                EXPECT_TRUE(w != 14 && w != 26 && w != 37 && w != 47) << w;  // level 3: spared
            }
        }
    }
    // With 26 as the sole entry of each frigid table the draw is certain, whatever the month. At
    // level 3 it is replaced by 12, and at level 5 it comes through.
    for (auto& t : design().seasonWeathers4Frigid) t = {26};
    frigid->CalcuateWeather();
    EXPECT_EQ(frigid->cityWeather, 12);
    company().currentLevel = 5;
    frigid->CalcuateWeather();
    EXPECT_EQ(frigid->cityWeather, 26);
}

TEST_F(RouteEconomyTest, HotnessEndsAcrossAMonthEnd) {
    auto r = AddRoute(20001);
    // Two days from day 29 run out on day 1 of the next month, with day 30 still hot. Comparing
    // plain day numbers would fail here, because the end day is smaller than the start day.
    clock().world_day = 29;
    r->StartHotness(2);
    struct Step {
        int day;
        int status;
        int left;
    };
    for (const auto& k : std::vector<Step>{{30, 2, 1}, {1, 0, 0}}) {
        clock().world_day = k.day;
        r->UpdateHotness();
        EXPECT_EQ(r->hotnessStatus, k.status) << k.day;
        EXPECT_EQ(r->HotnessLeftDays(), k.left);
    }
    r->hotnessStatus = 1;
    user().StartPromotionByAdv();
    EXPECT_EQ(r->hotnessStatus, 1);  // a cold route is left alone
}

TEST_F(RouteEconomyTest, FuelWithThePilotsSaving) {
    auto r = AddRoute(20001);
    r->airplaneLevel = 2;  // 117 a flight
    EXPECT_EQ(r->FuelCostPerFlight(), 117);
    r->AssignPilot(Hire(11002), 0);  // saves 10 %: 105.3, truncated
    EXPECT_EQ(r->FuelCostPerFlight(), 105);
    // Level 9 lies past the last airplane level, 6, and a level without a row costs no fuel
    // instead of failing.
    r->airplaneLevel = 9;
    EXPECT_EQ(r->FuelCostPerFlight(), 0);
}

TEST_F(RouteEconomyTest, CityInvestmentsCostMoreOnLaterRoutes) {
    std::vector<std::shared_ptr<PBRoute>> routes = {AddRoute(20001), AddRoute(20002), AddRoute(20003)};
    // Each later route pays a tenth more than the one before: 1500 x 1.1 = 1650 and 1650 x 1.1 =
    // 1815. Raising an item follows the same steps from 1000.
    const std::vector<int64_t> place = {1500, 1650, 1815}, raise = {1000, 1100, 1210};
    for (std::size_t i = 0; i < routes.size(); ++i) {
        auto& r = *routes[i];
        int64_t cash = company().Cash();
        const int32_t pool = r.todayPassengerCountLeft;
        ASSERT_TRUE(user().UpgradeRouteChildItem(r, 13001, 13, true));
        EXPECT_EQ(cash - company().Cash(), place[i]);
        EXPECT_EQ(r.todayPassengerCountLeft, pool + 4);
        EXPECT_EQ(r.GetCityInvestSubLevel(13001, 1), 1);
        // Read again so that the raise is measured without the price of placing.
        cash = company().Cash();
        ASSERT_TRUE(user().UpgradeCityInvestItem(r, 13001, 1, 1, 13));
        EXPECT_EQ(cash - company().Cash(), raise[i]);
        EXPECT_EQ(r.GetCityInvestSubLevel(13001, 1), 2);
    }
    EXPECT_FALSE(user().UpgradeCityInvestItem(*routes[0], 13001, 1, 3, 13));
    EXPECT_TRUE(Toasted(Text("getHighestLevel")));
    EXPECT_FALSE(user().UpgradeRouteChildItem(*routes[0], 13001, 25, true));  // not one of the item's tiles
    ASSERT_TRUE(user().UpgradeRouteChildItem(*routes[0], 13004, 7, true));
    EXPECT_EQ(user().totalInvestIncomePerHour, 10);
    EXPECT_EQ(routes[0]->GetCityInvestPercent(), 3 * 100 / 45);  // sub-levels 2 and 1
}

// The company level gates each step: at level 2 the airplane goes from 1 to 2, but the step to 3
// needs level 3.
TEST_F(RouteEconomyTest, RouteItemUpgradesAndTheirRefusals) {
    auto r = AddRoute(20001);
    company().currentLevel = 2;
    EXPECT_TRUE(user().CanUpradeRouteChildItem(*r, 12001));
    const int64_t cash = company().Cash();
    ASSERT_TRUE(user().UpgradeRouteChildItem(*r, 12001, 0, true));
    EXPECT_EQ(cash - company().Cash(), 5000);
    EXPECT_EQ(r->airplaneLevel, 2);
    EXPECT_FALSE(user().CanUpradeRouteChildItem(*r, 12001));
    EXPECT_FALSE(user().UpgradeRouteChildItem(*r, 12001, 0, true));
    EXPECT_TRUE(Toasted(ModelContext::Format(Text("needLevel"), {"3", "2"})));
    r->cityUpgradableItems[0] = 1;
    EXPECT_FALSE(user().CanUpradeRouteChildItem(*r, 13001));  // spot level 0 below item level 1
    // Level 9 lifts the level gate, so the refusal below comes from the end of the upgrade table.
    company().currentLevel = 9;
    r->airplaneLevel = 6;
    ClearRecords();
    EXPECT_FALSE(user().UpgradeRouteChildItem(*r, 12001, 0, true));
    EXPECT_EQ(Shown("toast"), 0);  // no next row: silent
    r->seatLeve = 1;
    const int64_t before = company().Cash();
    EXPECT_TRUE(user().UpgradeRouteChildItem(*r, 12002, 0, false));  // free
    EXPECT_EQ(company().Cash(), before);
    EXPECT_EQ(r->seatLeve, 2);
}

class AirportObjectsTest : public RulesFixture {};

// AddRoute only appends to the company's list, so the gate objects have to pick up their routes
// themselves. Unlocking a gate also brings the 10004 and 10005 objects of the same number, and
// unlocking gate 2 twice leaves the count at 3.
TEST_F(AirportObjectsTest, GatesCarryTheirRoutesAndAddOns) {
    EXPECT_EQ(user().GetContainerObjectUnlockedLevel(10003), 0);
    AddRoute(20003);
    AddRoute(20004);  // both at gate 2
    for (int gate = 1; gate <= 3; ++gate) user().UnlockObject(10003, gate);
    user().UnlockObject(10003, 2);  // again: nothing
    EXPECT_EQ(user().GetContainerObjectUnlockedLevel(10003), 3);
    EXPECT_EQ(company().allObjects.Find(10003)->Count(), 3);
    auto gate2 = user().GetContainerObject(10003, 2);
    EXPECT_EQ(gate2->paramList, (engine::List<int32_t>{20003, 20004}));
    EXPECT_EQ(gate2->GetChildLevel(11001), 1);
    EXPECT_TRUE(user().GetContainerObject(10004, 2));
    EXPECT_TRUE(user().GetContainerObject(10005, 2));
    EXPECT_EQ(user().GetContainerObj4Route(10003, 20004), gate2);
    gate2->paramList.Add(29999);
    EXPECT_EQ(gate2->GetAllRouteTypes(), (engine::List<int32_t>{20003, 20004}));
    gate2->paramList.Clear();
    // Without parameters the answer is a null list, not an empty one.
    EXPECT_TRUE(gate2->GetAllRouteTypes().IsNull());
}

// The object's type decides the rule. The shop goes by the gates its level covers and ignores
// paramList, while the desk goes by paramList.
TEST_F(AirportObjectsTest, ShopsServeByTheirGateList) {
    auto shop = PBContainerObject::New();
    shop->type = 10009;
    shop->level = 1;  // gates 1 to 3
    shop->paramList = {20017};
    EXPECT_TRUE(shop->IsSupportRoute(20005));  // gate 3
    EXPECT_FALSE(shop->IsSupportRoute(20017));  // gate 4, whatever the list says
    auto desk = PBContainerObject::New();
    desk->type = 10001;
    desk->paramList = {20001};
    EXPECT_TRUE(desk->IsSupportRoute(20001));
    EXPECT_FALSE(desk->IsSupportRoute(20002));
}

TEST_F(AirportObjectsTest, SatisfactionSumsChildPartsAndUpgradesAreGated) {
    // The fractions show where the sum is cut: 1.5 + 2.75 = 4.25 gives 4, while cutting each part
    // first would give 1 + 2 = 3.
    design().GetObjectLevelConfig(11003, 1)->effectParam = 1.5f;
    design().GetObjectLevelConfig(11003, 2)->effectParam = 2.75f;
    auto a = PBContainerObject::New(), b = PBContainerObject::New();
    a->type = 10006;
    a->children = engine::Dict<int32_t, int32_t>::Empty();
    a->children.Set(11003, 1);
    b->type = 10008;
    b->children = engine::Dict<int32_t, int32_t>::Empty();
    b->children.Set(11003, 2);
    company().allObjects[10006].Add(a);
    company().allObjects[10008].Add(b);
    EXPECT_EQ(company().GetSatisficationFromContainerObject(), 4);
    company().currentLevel = 2;
    // Read before the refused call, so the 800 measured after the second call also shows that the
    // refusal took nothing.
    const int64_t cash = company().Cash();
    EXPECT_FALSE(user().UpgradeChildObject(*a, 11003, 3));  // needs level 3
    EXPECT_TRUE(Toasted(ModelContext::Format(Text("needLevel"), {"3", "2"})));
    EXPECT_EQ(a->GetChildLevel(11003), 1);
    EXPECT_EQ(company().Cash(), cash);
    EXPECT_TRUE(user().UpgradeChildObject(*a, 11003, 2));
    EXPECT_EQ(a->GetChildLevel(11003), 2);
    EXPECT_EQ(cash - company().Cash(), 800);
    EXPECT_FALSE(user().UpgradeChildObject(*a, 11003, 9));
}

class PassengerRegistryTest : public RulesFixture {
protected:
    // Builds a record but does not register it; the test does that. CreateId moves the registry's
    // counter on, so records made in a new registry get ids 1, 2, 3.
    std::shared_ptr<PBPassengerInfo> Info(PBPassengers& reg, int32_t flightId, uint16_t need) {
        auto i = PBPassengerInfo::New();
        i->id = reg.CreateId();
        i->flightId = flightId;
        i->currentNeed = need;
        i->needsDone = engine::List<uint16_t>::Empty();
        return i;
    }
};

TEST_F(PassengerRegistryTest, AddRemoveAndIdsThatContinue) {
    auto reg = PBPassengers::New();
    reg->lastId = 41;  // as loaded
    auto a = Info(*reg, 1, 2);
    EXPECT_EQ(a->id, 42u);
    reg->AddPassenger(a);
    auto copy = PBPassengerInfo::New();
    copy->id = 42;
    copy->currentNeed = 15;
    reg->AddPassenger(copy);
    EXPECT_EQ((*reg->allInfo.Find(42))->currentNeed, 2);  // the first record stays
    PBPassengerInfo stranger;
    stranger.id = 7;
    reg->RemovePassenger(stranger);
    EXPECT_EQ(reg->allInfo.Count(), 1);
    // Two adds and one removal, although the second add and the removal changed nothing.
    EXPECT_EQ(SaveLoadMgr::SavePassengerDataCount(), 3);  // written every time
    reg->RemovePassenger(*a);
    EXPECT_TRUE(reg->allInfo.empty());
    EXPECT_TRUE(PBPassengers::IsFileTooLarge(500001));
    EXPECT_FALSE(PBPassengers::IsFileTooLarge(500000));
}

TEST_F(PassengerRegistryTest, LoadRulesSendMissedBoardersOut) {
    auto r = AddRoute(20001);
    auto gone = AddFlight(*r, 0);
    gone->status = PBFlight::FlightStatus::flying;
    auto reg = PBPassengers::New();
    // These records get ids 1, 2 and 3. As the flight is already in the air, record 1 with need 30
    // is dropped, and record 2, still at 20, is switched to 30.
    reg->AddPassenger(Info(*reg, gone->id, 30));
    reg->AddPassenger(Info(*reg, gone->id, 20));
    reg->AddPassenger(Info(*reg, 999, 20));  // no such flight: kept as it is
    reg->CorrectLoaded(user());
    ASSERT_EQ(reg->allInfo.Count(), 2);
    EXPECT_EQ((*reg->allInfo.Find(2))->currentNeed, 30);
    // The record of the vanished flight stays but is never restored, so the airport
    // must not wait for it.
    EXPECT_EQ(reg->ValidPassengerCount(), 0);
    auto boarding = AddFlight(*r, 1);
    boarding->status = PBFlight::FlightStatus::boarding;
    reg->AddPassenger(Info(*reg, boarding->id, 20));
    EXPECT_EQ(reg->ValidPassengerCount(), 1);
    reg->RemovePassenger(**reg->allInfo.Find(4));
    LevelInfo scene;
    // The instance pointer refers to a local object, so it must go back to null before the test
    // returns, or later code would reach a destroyed scene. Two records are left, matching the two
    // spawn calls.
    LevelInfo::instance = &scene;
    reg->OnGameSceneInitialized();
    EXPECT_EQ(scene.CountCalls("SpawnExistingPeople"), 2);
    LevelInfo::instance = nullptr;
}
