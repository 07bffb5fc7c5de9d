/*
 * Tests how a finished flight turns into passenger reviews and how the company sums them up.
 * GenerateReviews picks the number of reviews, their subject and whether they are good, then
 * updates the route's lists, which keep 30 entries, its counters, and the lists of the current run
 * reached through lookup(). The company methods work from the route counters alone, so their tests
 * set those directly. The fixture's route has a fixed service of 5, which lets Level() steer the
 * chance of a good review through the rival's service.
 */
#include "support/ProgressTestApp.h"

#include "assets/StringResMgr.h"
#include "design/LevelConfig.h"
#include "engine/core/Log.h"

class ReviewsTest : public ProgressTestApp {
protected:
    void SetUp() override {
        ProgressTestApp::SetUp();
        route = AddRoute(20001);  // service 5: seat level 1, nothing else
        // The chances worked out in the tests below rest on this 5, so set-up stops if it differs.
        ASSERT_EQ(route->Satisfication(), 5);
    }
    // Company level and its rival's service.
    void Level(int32_t level, int32_t rival) {
        company().currentLevel = level;
        // Writes into the shared design row, so the rival's service stays until the same level is
        // set again.
        game().GDHolder()->GetCompanyLevelConfig(level)->rivalService = rival;
    }
    // Hands out the route's first flight each time and sets only the passengers, so other flags
    // set on it remain for later calls.
    PBFlight& Flight(int32_t onBoard) {
        auto& f = *route->flights[0];
        f.passengerOnBoard = onBoard;
        return f;
    }
    std::shared_ptr<PBRoute> route;
};

TEST_F(ReviewsTest, ReviewCountFollowsPassengersOnBoard) {
    Level(2, 0);
    struct Case {
        int32_t onBoard;
        int written;
    };
    // Half the passengers, rounded up, with a limit of three: 5 on board gives 3, and 7 would give
    // 4 but also stops at 3.
    for (const Case c : {Case{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 3}}) {
        // The leftover 9 shows that the count is replaced, not added to.
        route->newReviewCount = 9;
        // The cases write 12 reviews in all, below the window of 30, so nothing drops out and the
        // difference equals what was written.
        const int before = route->reviews.Count();
        route->GenerateReviews(Flight(c.onBoard), false);
        EXPECT_EQ(route->reviews.Count() - before, c.written) << c.onBoard;
        EXPECT_EQ(route->newReviewCount, c.written) << c.onBoard;  // reset also without reviews
    }
    // Every review is good below level 4 and lands in the run's lists too.
    EXPECT_EQ(route->goodReviewCount, route->totalReviewCount);
    EXPECT_EQ(lookup().flightReviews.vec(), route->reviews.vec());
    EXPECT_EQ(lookup().flghtReviewPassengers.vec(), route->reviewPassenger.vec());
    EXPECT_EQ(lookup().flightReviewRoutes.Count(), route->reviews.Count());
    for (int32_t p : route->reviewPassenger) EXPECT_TRUE((p >= 1 && p <= 40) || (p >= 101 && p <= 140)) << p;
}

TEST_F(ReviewsTest, SeededDrawsFollowTheChanceOfServiceAgainstRival) {
    // c = service - rival; the chance is c + 50 above 14, else c + 60.
    struct Case {
        int32_t rival;
        int chance;
    };
    // It is c + 50 that is held against 14. Rival 40 gives c = -35 and a chance of 15; rival 41
    // gives c = -36, where 14 is not above 14, so -36 + 60 = 24 applies. Rival 65 gives -60 + 60 =
    // 0.
    for (const Case c : {Case{-45, 100}, {40, 15}, {41, 24}, {65, 0}}) {
        Level(5, c.rival);
        // Seeding inside the loop gives each case the same sequence of draws.
        engine::Random::Shared().Seed(7);
        route->totalReviewCount = route->goodReviewCount = 0;
        route->reviews.Clear();
        route->reviewPassenger.Clear();
        int good = 0, all = 0;
        for (int i = 0; i < 100; ++i) {
            const int32_t before = route->goodReviewCount, total = route->totalReviewCount;
            route->GenerateReviews(Flight(1), false);
            if (total == 30) continue;  // window full: counters no longer count
            all += route->totalReviewCount - total;
            good += route->goodReviewCount - before;
            // From 30 on the total stands still, so the differences above would no longer show a
            // new review.
            if (route->totalReviewCount == 30) break;
        }
        // Guards the division below.
        ASSERT_GT(all, 0) << c.rival;
        // At most 30 reviews go into this rate, so the chances in between get a margin of 0.2,
        // while 0 and 100 must match exactly.
        const double rate = static_cast<double>(good) / all;
        if (c.chance == 100) {
            EXPECT_EQ(rate, 1.0);
        } else if (c.chance == 0) {
            EXPECT_EQ(good, 0);
        } else EXPECT_NEAR(rate, c.chance / 100.0, 0.2) << c.rival;
    }
}

TEST_F(ReviewsTest, DangerousLandingAndFoodShortageChooseTheSubject) {
    auto pilotRow = [](int32_t id) { return id == 40040 || id == 40016; };
    route->foodIds[0] = 30101;
    // Level 5: a landing with chance 30 before its penalty is bad about the pilot.
    Level(5, 25);  // c = -20: chance 30
    // The second argument reports the dangerous landing; five passengers give three reviews.
    route->GenerateReviews(Flight(5), true);
    ASSERT_EQ(route->reviews.Count(), 3);
    for (int32_t id : route->reviews) EXPECT_EQ(id, 40040);
    EXPECT_EQ(route->goodReviewCount, 0);
    // One message for the flight, although three reviews were bad.
    EXPECT_EQ(Shown("scrollMsg"), 1);
    // Level 3: the same landing is praised.
    Level(3, 25);
    route->GenerateReviews(Flight(5), true);
    for (int i = 3; i < 6; ++i) EXPECT_TRUE(pilotRow(route->reviews[i]) && route->reviews[i] == 40016);
    // Short of food as well: every review is about the food, drawn from the level-0 food reviews.
    Level(5, 25);
    // The first landing's message is already on record; clearing it lets the 2 below count this
    // flight alone.
    ClearRecords();
    auto& f = Flight(3);
    f.bFoodNotEnough = true;
    f.foodsProvided = 1;
    route->GenerateReviews(f, true);
    // Three passengers give two reviews, so the last two entries are this flight's. The food
    // shortage wins over the landing as their subject.
    EXPECT_EQ(route->reviews[route->reviews.size() - 1], 40043);
    EXPECT_EQ(route->reviews[route->reviews.size() - 2], 40043);
    EXPECT_EQ(Shown("scrollMsg"), 2);  // landing and food, once each
}

TEST_F(ReviewsTest, WindowKeepsThirtyAndCountersMoveWithinIt) {
    Level(2, 0);
    for (int i = 0; i < 30; ++i) route->GenerateReviews(Flight(1), false);
    ASSERT_EQ(route->reviews.Count(), 30);
    // The entry at index 1 is remembered because it moves to index 0 when the oldest drops out.
    // Both lists must shift together to keep review and passenger paired.
    const int32_t oldest = route->reviews[1], oldestPassenger = route->reviewPassenger[1];
    route->GenerateReviews(Flight(1), false);
    EXPECT_EQ(route->reviews.Count(), 30);
    EXPECT_EQ(route->reviewPassenger.Count(), 30);
    EXPECT_EQ(route->reviews[0], oldest);
    EXPECT_EQ(route->reviewPassenger[0], oldestPassenger);

    struct Case {
        int32_t good;
        bool bad;
        int32_t after;
    };
    // With a full window the good count moves one step towards the kind of the new review and
    // stays within 0 and 30. It does not look at the review dropped: the first case drops a good
    // one and still goes from 20 to 21.
    for (const Case c : {Case{20, false, 21}, {20, true, 19}, {30, false, 30}, {0, true, 0}}) {
        route->totalReviewCount = 30;
        route->goodReviewCount = c.good;
        Level(c.bad ? 5 : 2, c.bad ? 65 : 0);  // chance 0 at level 5: bad
        route->GenerateReviews(Flight(1), true);  // a pilot review, which has rows of both kinds
        EXPECT_EQ(route->totalReviewCount, 30);
        EXPECT_EQ(route->goodReviewCount, c.after) << c.good << c.bad;
    }
}

TEST_F(ReviewsTest, MissingRowWritesNothingAndLogs) {
    Level(2, 0);
    route->airplaneLevel = 9;
    route->seatLeve = 9;
    route->entertainmentLevel = 9;
    engine::LogCapture log;
    // With every subject below its reference the picker draws from all six; run until one misses.
    for (int i = 0; i < 20; ++i) route->GenerateReviews(Flight(1), false);
    EXPECT_LT(route->reviews.Count(), 20);
    // A draw without a row must leave the counter alone as well, so the list and the total stay
    // equal.
    EXPECT_EQ(route->reviews.Count(), route->totalReviewCount);
}

TEST_F(ReviewsTest, RateGradeAndTicketBonus) {
    auto b = AddRoute(20002);
    struct Case {
        int32_t total;
        int32_t good;
        float rate;
        const char* grade;
        int32_t bonus;
    };
    // Below 10 reviews the rate is 0 and the grade the first one, even with 9 good out of 9. With
    // 10 reviews and none good the rate is also 0 but the grade is the second, so the grade
    // depends on the number of reviews too. The bonus starts at 0.6, and 0.85 already has the top
    // grade while its bonus stays at 15 until 0.9.
    const Case cases[] = {
        {9, 9, 0.0f, "reviewType_1", 0},    {10, 6, 0.6f, "reviewType_5", 5},   {20, 7, 0.35f, "reviewType_2", 0},
        {20, 9, 0.45f, "reviewType_3", 0},  {20, 10, 0.5f, "reviewType_4", 0},  {20, 11, 0.55f, "reviewType_5", 0},
        {20, 14, 0.7f, "reviewType_6", 10}, {20, 16, 0.8f, "reviewType_7", 15}, {20, 17, 0.85f, "reviewType_8", 15},
        {20, 18, 0.9f, "reviewType_8", 20}, {20, 20, 1.0f, "reviewType_8", 25}, {10, 0, 0.0f, "reviewType_2", 0},
    };
    for (const auto& c : cases) {
        // The totals are split over two routes, with the odd one going to the second (9 becomes 4
        // and 5), so the rate must come from the sums of both.
        route->totalReviewCount = c.total / 2;
        route->goodReviewCount = c.good / 2;
        b->totalReviewCount = c.total - c.total / 2;
        b->goodReviewCount = c.good - c.good / 2;
        EXPECT_FLOAT_EQ(company().GoodReviewRate(), c.rate) << c.total << "/" << c.good;
        EXPECT_EQ(company().GoodReviewRateStr(), StringResMgr::Current().GetMutiText(c.grade)) << c.good;
        EXPECT_EQ(company().TicketAddByRate(), c.bonus) << c.good;
    }
    int raised = 0;
    company().OnReviewChange.Add([&] { ++raised; });
    company().RefreshGoodReviewRate();
    EXPECT_EQ(raised, 1);
    // The last case, 0 good out of 10, is still in the counters.
    EXPECT_FLOAT_EQ(company().currentGoodReviewRate, 0.0f);
}

TEST_F(ReviewsTest, NewAndNonfunctionalCounts) {
    auto b = AddRoute(20002);
    route->newReviewCount = 2;
    b->newReviewCount = 3;
    EXPECT_EQ(company().AllNewReviewCount(), 5);
    company().ClearNewReviewCount();
    EXPECT_EQ(company().AllNewReviewCount(), 0);
    EXPECT_EQ(company().AllNonfunctionalRouteCount(), 2);
    route->pilot = PBViewEmployee::New();
    route->hostress = PBViewEmployee::New();
    // With a pilot, a hostress and an active flight the route leaves the count; the other route
    // has no crew and stays in it.
    route->flights[0]->bActivated = true;
    EXPECT_EQ(company().AllNonfunctionalRouteCount(), 1);
    route->currentCrewIdx = 1;  // the second crew is on duty and empty
    EXPECT_EQ(company().AllNonfunctionalRouteCount(), 2);
}
