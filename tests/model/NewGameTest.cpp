/*
 * Checks the state a new game starts from and the repairs made when a save is loaded. The new-game
 * tests set the guide switch before CreateNewGame, because it decides between a ready crew with
 * more cash and a bare start. The loaded-save tests install a mid-game user in SetUp, change
 * chosen fields of the user, the company and its first two routes, run OnUserDataLoaded or
 * OnGameLoaded, and then read the same objects back. The changes have to be in place before that
 * call.
 */
#include "support/ProgressTestApp.h"

#include "engine/core/Prefs.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "support/CompanyFixture.h"

class NewGameTest : public ProgressTestApp {};

TEST_F(NewGameTest, GuideOffStartsWithCrewFlightsAndEveryFunction) {
    game().NewbieGuideMgr()->bEnable = false;
    // A fixed server time makes the dates and the time stamp below predictable, so it has to be
    // set before the game is created.
    App::TimeClock()->serverDt = engine::DateTime(2026, 5, 17, 9, 30);
    user().CreateNewGame();
    auto& u = *user().viewUser;
    auto& c = company();
    EXPECT_EQ(u.baseCity, "绿城");
    EXPECT_EQ(c.Cash(), 10000);
    EXPECT_EQ(u.mana, 500);
    EXPECT_EQ(c.energy, 40);
    EXPECT_FLOAT_EQ(u.accelerationPowerLeft, 36.0f);
    EXPECT_TRUE(u.bNewRoute && u.bConstruction && u.bFood && u.bReview && u.bStaff && u.bCityDetail && u.bCafe &&
                u.bAdv2Mana && u.bDailyTasks && u.bSignIn && u.bLottery);
    EXPECT_TRUE(u.bSoundOn && u.bMusicOn);
    EXPECT_FALSE(u.bEnegryMode);
    EXPECT_EQ(App::TimeClock()->WorldHour(), 3);
    EXPECT_EQ(App::TimeClock()->WorldMinute(), 30);
    EXPECT_EQ((std::array{u.newGameYear, u.newGameMonth, u.newGameDay}), (std::array{2026, 5, 17}));
    EXPECT_EQ((std::array{u.signInYear, u.lastCheckYear, u.signInDays, u.tigerMachineTickets}),
              (std::array{2026, 2026, 1, 1}));
    EXPECT_TRUE(u.bNewSaveFirstDay);
    // Packs the three parts into one number with two digits for each of the last two: 1, 1 and 14
    // give 10114.
    EXPECT_EQ(u.saveSlotMainVersion * 10000 + u.saveSlotSubVersion * 100 + u.saveSlotMinorVersion, 10114);
    for (int32_t type : {10001, 10002, 10003, 10006, 10008}) EXPECT_TRUE(user().GetContainerObject(type, 1)) << type;
    // Counters and expected values are matched by position: the first 5 belongs to
    // timesLeftForAdv2Mana, the last to timesLeftForAdv2SpeedUpFoodProduction. A new counter needs
    // its value at the same place in the second array.
    EXPECT_EQ(
        (std::array{u.timesLeftForAdv2Mana, u.timesLeftForAdv2Money, u.timesLeftForAdv2RaisePrice,
                    u.timesLeftForAdv2SaveTimeCard, u.timesLeftForAdv2RecoverFatigue, u.timeslLeftForAdv2Recruit0,
                    u.timeslLeftForAdv2Recruit1, u.timeslLeftForAdv2Recruit2, u.timesLeftForAdv2SpeedUpFoodProduction}),
        (std::array{5, 10, 10, 3, 3, 2, 1, 1, 5}));  // purchases enabled
    auto route = user().GetRoute(20001);
    ASSERT_TRUE(route);
    // Two of the route's five flights are active; the others already exist in the list but do not
    // fly yet.
    EXPECT_EQ(route->ActivatedFlightCount(), 2);
    EXPECT_EQ(route->flights.Count(), 5);
    ASSERT_TRUE(route->pilot && route->hostress);
    EXPECT_EQ(route->pilot->characterId, 11001);
    EXPECT_EQ(route->hostress->characterId, 12001);
    EXPECT_EQ(c.allEmployees.Count(), 2);
    EXPECT_EQ(c.Level(), 1);
    ASSERT_EQ(c.foodStorage.Count(), 32);
    // The locked grids are in the list from the start; only indexes 0 to 3 are open.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(c.foodStorage[static_cast<std::size_t>(i)]->unlocked, i < 4) << i;
    EXPECT_EQ(u.dailyInfos.Count(), 1);
    EXPECT_EQ(c.kitchenLines.Count(), 1);
    EXPECT_EQ(user().timeLimitPacks.Count(), 11);
    EXPECT_GE(Saves(), 1);
    // Ends the test if nothing was recorded, since the next line reads through the pointer.
    ASSERT_TRUE(EventRecorder::Last("register"));
    EXPECT_EQ(EventRecorder::Last("register")->props.at(0).first, "#first_check_id");
    // The time stamp holds ticks, so a gap measured before the first world minute is sound.
    EXPECT_EQ(user().gameTimeSaved->localSysTime, engine::DateTime(2026, 5, 17, 9, 30).Ticks());
    EXPECT_EQ(user().gameTimeSaved->gameMinutes, 0);
}

TEST_F(NewGameTest, GuideOnStartsWithoutCrewAndWithTheLevelOneUnlocks) {
    game().NewbieGuideMgr()->bEnable = true;
    user().CreateNewGame();
    auto& u = *user().viewUser;
    EXPECT_EQ(company().Cash(), 1000);
    EXPECT_EQ(u.mana, 0);
    EXPECT_TRUE(company().allEmployees.empty());
    // The home route exists with the guide on too, but none of its flights is active.
    EXPECT_EQ(user().GetRoute(20001)->ActivatedFlightCount(), 0);
    EXPECT_EQ(company().Level(), 1);
    EXPECT_TRUE(u.bNewRoute);  // unlocked at level 1
    EXPECT_FALSE(u.bLottery);  // not yet
    EXPECT_TRUE(u.bGuideEnabled);
}

class LoadedSaveTest : public ProgressTestApp {
protected:
    void SetUp() override {
        ProgressTestApp::SetUp();
        // Replaces the user after the base SetUp has run, so the tests work on the mid-game save.
        user_->viewUser = fixture::MidGameUser();
        engine::Prefs::Current().SetInt("V1.1.5ReviewCleared", 1);  // keep the saved reviews
        // A fatal failure here keeps the test body from running, which would otherwise use routes
        // that do not exist.
        ASSERT_GE(company().allRoutes.Count(), 2);
        a = company().allRoutes[0];
        b = company().allRoutes[1];
    }
    // Shared with the company's route list, so a change made through them is what the load steps
    // see.
    std::shared_ptr<PBRoute> a, b;
};

TEST_F(LoadedSaveTest, CrewRoutesAndSlotsAreMadeConsistent) {
    auto pilot = a->pilot;
    ASSERT_TRUE(pilot);
    b->pilot2 = pilot;  // held by a second route too
    auto stray = PBViewEmployee::New();
    stray->characterId = 11047;  // held by a slot, missing from the list, bound to no route
    b->hostress2 = stray;
    auto moody = PBViewEmployee::New();
    moody->characterId = 12001;
    moody->type = 1;
    company().allEmployees.Add(moody);
    company().energyRecoveryPerHour = 10.0f;
    a->cityWeather = 0;
    user().OnUserDataLoaded();
    // A pilot can serve one route: the first keeps him and the second route's slot is cleared.
    EXPECT_FALSE(b->pilot2);
    EXPECT_EQ(a->pilot, pilot);
    EXPECT_TRUE(company().allEmployees.Contains(stray));
    // The employee found only in a slot is bound to the route that owns the slot.
    EXPECT_EQ(stray->routeId, b->type);
    EXPECT_EQ(moody->maxMood, 70);  // the person's stamina
    EXPECT_EQ(moody->curMood, 70);
    EXPECT_EQ(stray->maxMood, 0);  // added after the mood step, as the steps run
    EXPECT_FLOAT_EQ(company().energyRecoveryPerHour, 20.0f);
    EXPECT_NE(a->cityWeather, 0);
}

TEST_F(LoadedSaveTest, ReviewListsTimersJobsMovesAndShopPartsAreRepaired) {
    auto& c = company();
    auto& u = *user().viewUser;
    u.lastRewardAd4DiamondPlayTick = 0;
    c.trainBook1GameTimes = 0;
    c.trainBook1GameCoolDownStartTick = 0;
    c.newFoodId = 30101;
    // A job with a length but no start tick cannot be timed. Loading drops it by setting its total
    // seconds to 0, here and for the new route below.
    c.newFoodStartTick = 0;
    c.newFoodTotalSeconds = 500;
    c.newRouteId = 20003;
    c.newRouteStartTick = 0;
    c.newRouteTotalSeconds = 500;
    c.crewChangeInfo = decltype(c.crewChangeInfo)::Empty();
    // Queues one crew change; two changes conflict when they put the same kind of employee into
    // the same route and index.
    auto move = [&](int32_t who, int32_t route, int32_t idx) {
        auto m = PBViewCompany::PBCrewChange::New();
        m->characterId = who;
        m->newRouteId = route;
        m->newRouteCrewIdx = idx;
        c.crewChangeInfo.Add(m);
        return m;
    };
    move(11002, a->type, 1);
    move(11003, a->type, 1);  // another pilot into the same slot: both dropped
    move(12002, a->type, 1);  // a hostess: kept
    move(99999, -1, 0);  // firing of someone not employed: dropped
    // A shop without child parts: loading has to add part 11001 with the value 4.
    auto shop = PBContainerObject::New();
    shop->type = 10009;
    shop->level = 1;
    c.allObjects[10009].Add(shop);
    // Copied before the load, to show that the rebuilt list begins with the first route's own
    // first review.
    const auto reviewsA = a->reviews.vec();
    user().OnUserDataLoaded();
    user().OnUserDataLoaded();  // the backup path runs the steps twice
    ASSERT_GT(a->reviews.Count(), 0);
    // The routes' own reviews give the size the user's lists must have. If the second run appended
    // instead of rebuilding, the lists would be twice as long.
    int saved = 0;
    for (const auto& r : c.allRoutes) saved += r->reviews.Count();
    EXPECT_EQ(user().flightReviews.Count(), saved);
    EXPECT_EQ(user().flightReviews.Count(), user().flghtReviewPassengers.Count());
    EXPECT_EQ(user().flightReviews[0], reviewsA[0]);
    EXPECT_EQ(user().flightReviewRoutes[0], a->type);
    const int64_t now = App::TimeClock()->Now().Ticks();
    // A tick is 100 ns, so 600000000 ticks are 60 s: the last play is placed one minute back, and
    // the advert can be played at once.
    EXPECT_EQ(u.lastRewardAd4DiamondPlayTick, now - 600000000LL);
    EXPECT_TRUE(user().CanPlayRewardAd("getDiamond"));
    // The cooldown is made to start 600 s ago and to last 600 s, so it has just run out.
    EXPECT_EQ(c.trainBook1GameCoolDownStartTick, now - 600LL * 10000000);
    EXPECT_EQ(c.trainBook1GameCoolDownSeconds, 600);
    EXPECT_EQ(c.newFoodTotalSeconds, 0);
    EXPECT_EQ(c.newRouteTotalSeconds, 0);
    // One of the four queued changes survives; the check also guards the index on the next line.
    ASSERT_EQ(c.crewChangeInfo.Count(), 1);
    EXPECT_EQ(c.crewChangeInfo[0]->characterId, 12002);
    ASSERT_TRUE(shop->children.Find(11001));
    EXPECT_EQ(*shop->children.Find(11001), 4);
}

TEST_F(LoadedSaveTest, NextLevelThresholdOnlyFromAnExistingRow) {
    company().currentLevel = 2;
    // -1 is a marker planted by the test: with a following level it must be overwritten, while at
    // level 12 it must still be there after the load.
    user().nextLevelMoneyThreshold = -1;
    user().OnGameLoaded();
    EXPECT_NE(user().nextLevelMoneyThreshold, -1);
    company().currentLevel = 12;  // the highest level: no next row
    user().nextLevelMoneyThreshold = -1;
    user().OnGameLoaded();
    EXPECT_EQ(user().nextLevelMoneyThreshold, -1);
}
