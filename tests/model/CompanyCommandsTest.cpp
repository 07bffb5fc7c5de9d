// The company writes that screens and scene objects ask of the player data service.
#include "RulesFixture.h"

// Adds nothing to the rules fixture but a suite name. Each test sets fields on the company or user
// record, calls one command of the service and compares the record afterwards.
class CompanyCommandsTest : public RulesFixture {};

// Status 1 needs a progress above 0.3 and status 2 one above 0.6, while status 3 moves on at
// exactly 1.0. Status 0 and 4 stay as they are. A negotiation at full progress therefore needs
// three refreshes to get from 1 to 4.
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

// The first amount is the floor and the second the new balance, which is set and not added: 49
// becomes 100, not 149. A balance equal to the floor is left alone.
TEST_F(CompanyCommandsTest, AGuideTopUpRaisesOnlyCashBelowItsFloor) {
    company().cash = 49;
    user().TopUpCash(50, 100);
    EXPECT_EQ(company().cash, 100);
    company().cash = 50;
    user().TopUpCash(50, 100);
    EXPECT_EQ(company().cash, 50);
}

// The return value is the amount that was paid in, so a caller can show it. Without a route the
// call returns 0 and the cash stays as it was.
TEST_F(CompanyCommandsTest, ATicketBookedAtTheDeskPaysTheRoutesPrice) {
    auto r = AddRoute(20004);  // base 100
    const int64_t before = company().cash;
    EXPECT_EQ(user().BookTicket(r.get()), 100);
    EXPECT_EQ(company().cash, before + 100);
    EXPECT_EQ(user().BookTicket(nullptr), 0);
    EXPECT_EQ(company().cash, before + 100);
}

// A spin takes a ticket while there is one and leaves the free spins alone; only without tickets
// does it count against today's spins. With one ticket and a top prize the ticket goes to 0, the
// free count stays 0 and the top count becomes 1.
TEST_F(CompanyCommandsTest, TheEventSpinUsesATicketFirstThenOneOfTodaysFreeSpins) {
    struct Case {
        int32_t tickets;
        bool top;
        int32_t ticketsAfter, timesAfter, topAfter;
    };
    const Case cases[] = {{2, false, 1, 0, 0}, {1, true, 0, 0, 1}, {0, false, 0, 1, 0}, {0, true, 0, 1, 1}};
    for (const Case& c : cases) {
        PBViewUser& u = *user().viewUser;
        u.lotteryTickets = c.tickets;
        // The total is expected to be 1 in each case, so the counters start from zero again.
        u.lotteryTimes = u.lotteryTotalTimes = u.lotteryTopRewardTimes = 0;
        user().UseEventLotterySpin(c.top);
        EXPECT_EQ(u.lotteryTickets, c.ticketsAfter) << c.tickets << c.top;
        EXPECT_EQ(u.lotteryTimes, c.timesAfter) << c.tickets << c.top;
        EXPECT_EQ(u.lotteryTotalTimes, 1);
        EXPECT_EQ(u.lotteryTopRewardTimes, c.topAfter) << c.tickets << c.top;
    }
}

// Kind 2 pays cash, 3 mana and 8 dice. Kind 5 is not a currency, so the call returns false and
// leaves the three balances untouched.
TEST_F(CompanyCommandsTest, ARewardPaysItsKindAndAnUnknownKindPaysNothing) {
    struct Case {
        int32_t kind;
        bool paid;
        int64_t cash;
        int32_t mana, dice;
    };
    const Case cases[] = {{2, true, 7, 0, 0}, {3, true, 0, 7, 0}, {8, true, 0, 0, 7}, {5, false, 0, 0, 0}};
    for (const Case& c : cases) {
        // Earlier cases have already paid into the same company, so the balances are noted here
        // and only the differences are compared. All three are checked, which also shows that a
        // kind does not pay into another one's balance.
        const int64_t cash = company().cash;
        const int32_t mana = user().viewUser->mana, dice = company().remoteDice;
        EXPECT_EQ(user().GrantCurrency(c.kind, 7, GameConfig::CoinWay::cw_signIn, GameConfig::ManaWay::mw_signIn),
                  c.paid)
            << c.kind;
        EXPECT_EQ(company().cash - cash, c.cash) << c.kind;
        EXPECT_EQ(user().viewUser->mana - mana, c.mana) << c.kind;
        EXPECT_EQ(company().remoteDice - dice, c.dice) << c.kind;
    }
}

// Three gifts, each kept from being given twice by a field in the user record. The return value
// tells the caller whether this call gave it.
TEST_F(CompanyCommandsTest, OnceADayAndOnceAGameGiftsAreGivenOnce) {
    user().viewUser->bTodayFreeManaGot = false;
    const int32_t mana = user().viewUser->mana;
    EXPECT_TRUE(user().TakeTodayFreeMana());
    EXPECT_FALSE(user().TakeTodayFreeMana());
    EXPECT_EQ(user().viewUser->mana - mana, GameConfig::manaGotFromAdv);

    user().viewUser->bStarterTrainBooksGiven = false;
    const int32_t books = company().trainBook1Count;
    EXPECT_TRUE(user().GiveStarterTrainBooks(3));
    EXPECT_FALSE(user().GiveStarterTrainBooks(3));
    EXPECT_EQ(company().trainBook1Count - books, 3);

    // An id of 0 means that no discount is on offer, so the first call may place one.
    user().viewUser->discountChanceId = 0;
    EXPECT_TRUE(user().OfferDiscount(5, 100));
    // Marked as used before the repeat, because an offer that was placed again could reset this
    // flag along with its tick.
    user().SetDiscountChanceUsed(true);
    EXPECT_FALSE(user().OfferDiscount(5, 200));  // the offer shown keeps its hour and its use
    EXPECT_EQ(user().viewUser->discountChanceAppearTick, 100);
    EXPECT_TRUE(user().viewUser->discountChanceUsed);
}

// The id picks the pair of slots: 12003 moves within the pilots and 12004 within the hostesses.
// The number after it is the shift the member ends up in, and the other slot of the same pair is
// emptied if the member sat there.
TEST_F(CompanyCommandsTest, ACrewMemberMovedToAShiftLeavesTheOtherShiftEmpty) {
    auto r = AddRoute(20004);
    auto a = std::make_shared<PBViewEmployee>();
    r->pilot = a;
    user().MoveCrewToShift(*r, 12003, 2, a);
    EXPECT_EQ(r->pilot, nullptr);
    EXPECT_EQ(r->pilot2, a);
    // The same member is used again although he is a pilot now; only the slots matter here.
    user().MoveCrewToShift(*r, 12004, 1, a);
    EXPECT_EQ(r->hostress, a);
    EXPECT_EQ(r->hostress2, nullptr);
    EXPECT_EQ(r->pilot2, a);  // the pilots are not the hostesses' shifts
}

// The counter holds the games left. Going from 2 to 1 starts no wait, going from 1 to 0 sets the
// full cool-down of that kind.
TEST_F(CompanyCommandsTest, TheDaysLastTrainingGameStartsItsKindsCoolDown) {
    struct Case {
        int32_t kind, times;
        bool coolDown;
    };
    const Case cases[] = {{1, 2, false}, {1, 1, true}, {2, 1, true}};
    for (const Case& c : cases) {
        PBViewCompany& co = company();
        // References to the fields of the kind under test, so the checks after the call read the
        // changed record and not a copy.
        int32_t& times = c.kind == 1 ? co.trainBook1GameTimes : co.trainBook2GameTimes;
        int32_t& seconds = c.kind == 1 ? co.trainBook1GameCoolDownSeconds : co.trainBook2GameCoolDownSeconds;
        times = c.times;
        seconds = 0;
        user().UseTrainBookGame(c.kind);
        EXPECT_EQ(times, c.times - 1);
        EXPECT_EQ(seconds, c.coolDown ? GameConfig::maxTrainBookGameCoolDownDuration : 0) << c.kind << c.times;
    }
    // Here a copy is needed, as the counters have to be compared with their values before the
    // call.
    const PBViewCompany before = company();
    user().UseTrainBookGame(3);  // no such game
    EXPECT_EQ(company().trainBook1GameTimes, before.trainBook1GameTimes);
    EXPECT_EQ(company().trainBook2GameTimes, before.trainBook2GameTimes);
}
