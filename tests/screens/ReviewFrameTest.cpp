// The review screen through taps: the rate header with its grade, ladder and
// ticket bonus, the newest reviews with the route filter, and the route page.
#include "support/WorldMapTestApp.h"

#include "design/ReviewConfig.h"
#include "gui/GUIFrameMgr.h"
#include "model/ModelContext.h"
#include "screens/routes/RouteDetailFrame.h"
#include "screens/operations/ReviewFrame.h"
#include "screens/operations/ReviewItem.h"
#include "screens/operations/ReviewWrapper.h"
#include "screens/operations/routeReviewItem.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

// Drives the review screen by writing counts and reviews straight into the company's model and
// reading the widgets back through the view. The header test opens the screen first and changes
// the rate under it, while the list test stores its reviews before opening. Route 20001 is the
// shared subject of the tests. Taps then change the frame's filter, switch and page index, and the
// rebuilt lists are compared with that state.
const std::string kUI = "ReviewUI(Clone)/";
constexpr int32_t kGood = 40001;
constexpr int32_t kBad = 40040;

class ReviewFrameTest : public WorldMapTestApp {
protected:
    void Open() {
        Gui().Active(GUIFrameID::ReviewFrame);
        Pump(3);
        ASSERT_NE(View(), nullptr);
    }
    // Looked up afresh on each call; null while the frame has no instance or no root, which is
    // what Open asserts on.
    ReviewWrapper* View() {
        auto* root = ReviewFrame::Instance ? ReviewFrame::Instance->Root() : nullptr;
        return root ? root->GetComponent<ReviewWrapper>() : nullptr;
    }
    PBRoute& First() { return *Lookup().GetRoute(20001); }
    // `good` of `all` reviews on the first route.
    void Rate(int32_t good, int32_t all) {
        First().goodReviewCount = good;
        First().totalReviewCount = all;
        // The rate is derived from the two counts, so the refresh has to follow both assignments;
        // the frame pumped afterwards lets an open screen pick it up.
        Company().RefreshGoodReviewRate();
        Pump(1);
    }
    // The three lists run in parallel: one index describes one review, so each call appends to all
    // of them. A higher index means a newer review.
    void AddReview(int32_t id, int32_t route) {
        Fields().flightReviews.Add(id);
        Fields().flightReviewRoutes.Add(route);
        Fields().flghtReviewPassengers.Add(1);
    }
    // Flattens the ladder into one string, with a star after the row whose alpha is exactly 1.
    // Every row ends in a space, which the expected strings therefore carry too.
    std::string Ladder() {
        std::string s;
        for (auto& e : View()->effects) s += e.lb_percent->text() + (e.widget->alpha() == 1.0f ? "*" : "") + " ";
        return s;
    }
};

TEST_F(ReviewFrameTest, TheHeaderShowsTheGradeTheLadderBandAndTheTicketBonus) {
    Open();
    // good of 100 (or 9 reviews in all) -> ladder rows (current starred), bar width, ticket bonus, grade key
    const struct {
        int good, all;
        const char* ladder;
        // The bar fills 700 units between the lowest and highest row shown: 75% on the 60 to 80
        // ladder is 15/20 of 700, or 525, and 92% on 80 to 100 is 12/20, or 420. The 5 of 9 row is
        // above 50% yet gets no star and no bar, because nine reviews are too few.
        int bar, bonus;
        const char* grade;
    } cases[] = {
        {5, 9, "50% 60% 70% ", 0, 0, "reviewType_1"},          {55, 100, "50%* 60% 70% ", 175, 0, "reviewType_5"},
        {75, 100, "60% 70%* 80% ", 525, 10, "reviewType_7"},   {92, 100, "80% 90%* 100% ", 420, 20, "reviewType_8"},
        {100, 100, "80% 90% 100%* ", 700, 25, "reviewType_8"}, {40, 100, "50% 60% 70% ", 0, 0, "reviewType_3"}};
    for (const auto& c : cases) {
        Rate(c.good, c.all);
        EXPECT_EQ(Ladder(), c.ladder) << c.good << "/" << c.all;
        // An empty bar still measures 2 units, so the rows expecting 0 compare with 2.
        EXPECT_EQ(View()->sp_progress->width(), std::max(c.bar, 2)) << c.good;
        EXPECT_EQ(Company().TicketAddByRate(), c.bonus);
        EXPECT_NE(View()->lb_addon->text().find(std::to_string(c.bonus) + "[-]"), std::string::npos)
            << View()->lb_addon->text();
        EXPECT_NE(View()->lb_rate->text().find(Text(c.grade)), std::string::npos) << c.good;
    }
    // The explanation names the rate and the bonus.
    Rate(75, 100);
    Tap(kUI + "page0/header/lb_rate");
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::NPCDialogFrame));
}

TEST_F(ReviewFrameTest, TheNewestReviewsOfEachRouteAndTheRouteFilter) {
    // Even indexes are good and odd ones bad, 25 of each; the newest 30 are indexes 20 to 49 and
    // hold 15 bad ones.
    for (int i = 0; i < 50; ++i) AddReview(i % 2 ? kBad : kGood, 20001);
    First().newReviewCount = 7;
    Open();
    EXPECT_EQ(First().newReviewCount, 0);
    // One route: the newest 30.
    ASSERT_EQ(View()->reviewList.size(), 30u);
    EXPECT_EQ(View()->reviewList[0]->cfg->id, kBad);  // the last added (index 49) comes first
    // Only bad without a route filter changes only the switch.
    Tap(kUI + "page0/btn_filter");
    ASSERT_TRUE(View()->filterGroup->activeSelf());
    auto* filter = View()->filterGroup->Find("filter_0");
    ASSERT_NE(filter, nullptr);
    // The 1 is the single route: 40 for it plus a fixed 60 gives 100, although the list also holds
    // the "ALL" entry as filter_1.
    EXPECT_EQ(View()->sp_filterBg->height(), 1 * 40 + 60);
    EXPECT_EQ(filter->Find("Label")->GetComponent<engine::UILabel>()->text(), First().Name());
    engine::UICamera::TapObject(filter);
    Pump(2);
    EXPECT_EQ(ReviewFrame::Instance->routeFilter, 20001);
    EXPECT_FALSE(View()->filterGroup->activeSelf());
    EXPECT_TRUE(View()->selectedRouteGroup->activeSelf());
    auto* hit = Tap(kUI + "page0/selectedRoute/btn_onlyBad");
    // A tap that hits nothing yields an empty name, so the comparison fails instead of
    // dereferencing null.
    EXPECT_EQ(hit ? hit->name() : "", "btn_onlyBad");
    EXPECT_TRUE(ReviewFrame::Instance->bOnlyBadReview);
    // 15 and not 25: the bad reviews are picked from the newest 30, not from all 50.
    ASSERT_EQ(View()->reviewList.size(), 15u);
    for (auto& r : View()->reviewList) EXPECT_FALSE(r->cfg->bGood);
    // "ALL" hides the route group; the filter is made once.
    Tap(kUI + "page0/btn_filter");
    engine::UICamera::TapObject(View()->filterGroup->Find("filter_1"));
    Pump(2);
    EXPECT_EQ(ReviewFrame::Instance->routeFilter, 0);
    EXPECT_FALSE(View()->selectedRouteGroup->activeSelf());
    // All 30 return although only-bad was tapped before, since that switch narrows the list only
    // while a route is chosen.
    EXPECT_EQ(View()->reviewList.size(), 30u);
    // A tap on a review opens its route's detail at the reviewed object.
    engine::UICamera::TapObject(View()->reviewList[0]->gameObject());
    Pump(3);
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::RouteDetailFrame));
    EXPECT_EQ(RouteDetailFrame::Instance->selectedChildObjType, View()->reviewList[0]->cfg->objectId);
}

TEST_F(ReviewFrameTest, TheRoutePageShowsEachRouteAndItsPriceBreakdown) {
    Open();
    Tap(kUI + "tabs/tab1");
    EXPECT_EQ(ReviewFrame::Instance->startPageIndex, 1);
    ASSERT_EQ(View()->routeReviewItems.size(), static_cast<size_t>(Company().allRoutes.Count()));
    auto* item = View()->routeReviewItems[0].Get();
    // Item names count from 1 while the list counts from 0.
    EXPECT_EQ(item->gameObject()->name(), "route_1");
    EXPECT_EQ(item->lb_name->text(), First().Name());
    EXPECT_NE(item->lb_ticket->text().find(std::to_string(First().TicketPrice())), std::string::npos);
    engine::UICamera::TapObject(item->gameObject());
    Pump(2);
    ASSERT_TRUE(item->priceDetailGroup->activeSelf());
    // The first line quotes the base price from the route's design row, not the current ticket
    // price checked above.
    EXPECT_EQ(item->lb_prices[0]->text(),
              ModelContext::Format(Text("tktPrice_1"),
                                   {std::to_string(App::Game()->GDHolder()->GetRouteConfig(20001)->baseTicketPrice)}));
    EXPECT_EQ(item->lb_prices[4]->text(), "");
    EXPECT_GE(item->sp_priceDetailBg->height(), 90);
}

}  // namespace
