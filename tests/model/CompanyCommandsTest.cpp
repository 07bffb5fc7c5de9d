// The company writes that screens and scene objects ask of the player data service.
#include "RulesFixture.h"

class CompanyCommandsTest : public RulesFixture {};

TEST_F(CompanyCommandsTest, TheNegotiationStepMovesOnOneStepPerRefreshPastItsThreshold) {
    struct Case {
        int32_t status;
        float progress;
        int32_t after;
    };
    const Case cases[] = {
        {1, 0.3f, 1}, {1, 0.31f, 2}, {1, 1.0f, 2},  // one step per refresh, however far the progress
        {2, 0.6f, 2}, {2, 0.61f, 3}, {3, 0.99f, 3}, {3, 1.0f, 4}, {4, 2.0f, 4}, {0, 1.0f, 0},
    };
    for (const Case& c : cases) {
        company().newRouteStatus = c.status;
        user().AdvanceNewRouteStatus(c.progress);
        EXPECT_EQ(company().newRouteStatus, c.after) << c.status << " at " << c.progress;
    }
}

TEST_F(CompanyCommandsTest, AGuideTopUpRaisesOnlyCashBelowItsFloor) {
    company().cash = 49;
    user().TopUpCash(50, 100);
    EXPECT_EQ(company().cash, 100);
    company().cash = 50;
    user().TopUpCash(50, 100);
    EXPECT_EQ(company().cash, 50);
}

TEST_F(CompanyCommandsTest, ATicketBookedAtTheDeskPaysTheRoutesPrice) {
    auto r = AddRoute(20004);  // base 100
    const int64_t before = company().cash;
    EXPECT_EQ(user().BookTicket(r.get()), 100);
    EXPECT_EQ(company().cash, before + 100);
    EXPECT_EQ(user().BookTicket(nullptr), 0);
    EXPECT_EQ(company().cash, before + 100);
}
