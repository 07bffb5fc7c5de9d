// The speed-up offer and the flight-event question on their shipped templates,
// answered by taps through the UI camera.
#include "RouteScreensFixture.h"

#include "design/GameConfig.h"
#include "design/RouteConfig.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "gui/flightEventWrapper.h"
#include "gui/speedUpWrapper.h"
#include "gui/widgets/priceInfo.h"
#include "screens/operations/StaffFrame.h"

#include "engine/ui/UILabel.h"

namespace {
// One tick is 100 nanoseconds at this rate, so seconds are multiplied by this before they are
// added to or taken from a start tick.
constexpr int64_t kTicksPerSecond = 10000000;
}

// The tests here write the company's timer fields directly, open the dialog through the user model
// and read the widgets back, so no real waiting is needed.
class SpeedUpDialogTest : public RouteScreensTest {
protected:
    // A negotiation of route 20002 with `left` seconds to go.
    void Negotiating(int64_t left) {
        // The three fields together describe one running negotiation: a route id, a total length
        // and a start tick. Calling this again restarts the timer, which the tests rely on between
        // rounds.
        Company().newRouteId = 20002;
        Company().newRouteTotalSeconds = 3600;
        // The start is put in the past so that total minus elapsed gives the time left. With 2100
        // s left the start lies 3600 - 2100 = 1500 s ago. The length is fixed at 3600 s, so `left`
        // should stay within 0 to 3600.
        Company().newRouteStartTick = App::TimeClock()->Now().Ticks() - (3600 - left) * kTicksPerSecond;
    }
    // Kind 1 is the route negotiation; the training test uses kind 4. The result is null when no
    // such dialog is up, so callers assert on it before reading widgets.
    speedUpWrapper* Open() {
        User().ShowSpeedUpDlg(1);
        Pump(2);
        return dynamic_cast<speedUpWrapper*>(UITestUtil::Dialog("speedUpDlg"));
    }
    // A missing panel or label reads as "?", which matches no number, so the comparison fails with
    // a message instead of crashing.
    static std::string Price(priceInfo* p) { return p && p->lb_count ? p->lb_count->text() : "?"; }
    // Parents count as well: a price inside a hidden button group is inactive even if its own flag
    // is on.
    static bool Active(engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

TEST_F(SpeedUpDialogTest, SpeedUpShowsTheFormAndPricesOfTheTimeLeft) {
    // The cases cross the two inputs that choose the layout: time on either side of 1800 s, and
    // cards held or not. Time picks the button group; cards pick whether a price or the card is
    // shown inside it.
    struct Case {
        int64_t left;
        int32_t cards;
        bool twoButtons;
        const char* timeText;
    };
    const Case cases[] = {
        {2100, 0, true, "00:35:00"},
        {1799, 0, false, "00:29:59"},
        {2100, 2, true, "00:35:00"},  // a card pays the advert way
        {1799, 2, false, "00:29:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s, cards " + std::to_string(c.cards));
        // The timer is rewritten in each round, because rounds differ in the time left and the
        // clock may have moved since the last one.
        Negotiating(c.left);
        User().viewUser->saveTimeCard = c.cards;
        speedUpWrapper* v = Open();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->lb_Caption->text(), Text("speedUp_1"));
        EXPECT_NE(v->lb_Message->text().find(GameDesignHolder::Current().GetRouteConfig(20002)->Name()),
                  std::string::npos);
        EXPECT_EQ(v->lb_timeLeft->text(), Text("timeLeft") + c.timeText);
        EXPECT_EQ(Active(v->twoBtnGroup), c.twoButtons);
        EXPECT_EQ(Active(v->oneBtnGroup), !c.twoButtons);
        // The expected price comes from the game's own rule, so this checks that the dialog shows
        // that price, not which amount the rule yields.
        const std::string diamonds = std::to_string(PBViewCompany::SpeedUpDiamond(c.left));
        if (c.twoButtons) {
            EXPECT_EQ(Price(v->price_mana), diamonds);
            EXPECT_EQ(Price(v->price_byAd), std::to_string(GameConfig::manaCost4Speedup));
            // The advert price and the card exclude each other. The price text is compared above
            // even with two cards, when its object is hidden.
            EXPECT_EQ(Active(v->price_byAd->gameObject()), c.cards == 0);
            EXPECT_EQ(Active(v->useSaveTimeCard), c.cards > 0);
        } else {
            EXPECT_EQ(Price(v->price_mana4OneBtn), diamonds);
            // In the one-button form a card takes the place of the diamond price. At 1799 s with 2
            // cards the label still holds the diamonds, but its object is inactive.
            EXPECT_EQ(Active(v->price_mana4OneBtn->gameObject()), c.cards == 0);
            EXPECT_EQ(Active(v->useSaveTimeCard4OneBtn), c.cards > 0);
        }
        UITestUtil::TapDialog("speedUpDlg", "btnClose");
        // The closing needs some frames to finish; the lookup below and the next round both depend
        // on the old dialog being gone.
        Pump(20);
        EXPECT_FALSE(UITestUtil::Dialog("speedUpDlg"));
    }
}

TEST_F(SpeedUpDialogTest, SpeedUpSwitchesToOneButtonAsTheTimeRunsBelowHalfAnHour) {
    // One second above the 1800 s limit, so the dialog opens with two buttons and a small step in
    // time crosses the limit.
    Negotiating(1801);
    speedUpWrapper* v = Open();
    ASSERT_TRUE(v);
    EXPECT_TRUE(Active(v->twoBtnGroup));
    // Moving the start back by two seconds has the same effect as waiting: 1801 - 2 = 1799 s left.
    Company().newRouteStartTick -= 2 * kTicksPerSecond;  // two seconds pass
    Pump();
    EXPECT_FALSE(Active(v->twoBtnGroup));
    EXPECT_EQ(Price(v->price_mana4OneBtn), std::to_string(PBViewCompany::SpeedUpDiamond(1799)));
    // The start moves forward again, giving about 1799 + 600 = 2399 s left. That is well over the
    // limit, so a layout chosen afresh from the time would flip back here.
    Company().newRouteStartTick += 600 * kTicksPerSecond;  // never back to two buttons
    Pump();
    EXPECT_FALSE(Active(v->twoBtnGroup));
}

TEST_F(SpeedUpDialogTest, SpeedUpByDiamondsChargesOnceUnderADoubleTap) {
    Negotiating(2100);
    User().viewUser->mana = 100;
    const int32_t price = PBViewCompany::SpeedUpDiamond(2100);
    ASSERT_TRUE(Open());
    // In this dialog btnCancel is the button that pays with diamonds. The active one is looked up
    // once and kept, so that both taps go to the same object.
    engine::GameObject* button =
        UITestUtil::FindActiveNamed(UITestUtil::Dialog("speedUpDlg")->gameObject(), "btnCancel");
    ASSERT_TRUE(button);
    engine::UICamera::TapObject(button);
    // No frame is pumped between the taps, so the second arrives before the dialog has had time to
    // close. A second charge would show as 100 - 2 * price.
    engine::UICamera::TapObject(button);
    Pump(20);
    EXPECT_EQ(User().viewUser->mana, 100 - price);
    EXPECT_LE(Company().newRouteId, 0) << "the negotiation is done";
    EXPECT_FALSE(UITestUtil::Dialog("speedUpDlg"));
    // The close button only closes.
    Negotiating(2100);
    ASSERT_TRUE(Open());
    UITestUtil::TapDialog("speedUpDlg", "btnClose");
    Pump(20);
    // The balance is still the one left by the purchase above: closing neither charges again nor
    // gives anything back.
    EXPECT_EQ(User().viewUser->mana, 100 - price);
    EXPECT_EQ(Company().newRouteId, 20002);
}

// By advert with purchases on: half an hour off, paid with a save-time card while the player holds one.
TEST_F(SpeedUpDialogTest, SpeedUpByAdvertTakesHalfAnHourOffPaidWithACard) {
    App::Game()->bIAPEnabled = true;
    Negotiating(2100);
    User().viewUser->saveTimeCard = 1;
    User().viewUser->mana = 100;
    ASSERT_TRUE(Open());
    engine::GameObject* button =
        UITestUtil::FindActiveNamed(UITestUtil::Dialog("speedUpDlg")->gameObject(), "btnConfirm");
    ASSERT_TRUE(button);
    engine::UICamera::TapObject(button);
    // A second accepted tap would find no card left. It would show up as a total of 0 seconds, a
    // negative card count or fewer diamonds.
    engine::UICamera::TapObject(button);
    Pump(20);
    // The half hour comes off the total length and not off the start tick. With about 1500 s
    // elapsed, some 300 s remain, so the negotiation goes on.
    EXPECT_EQ(Company().newRouteTotalSeconds, 3600 - 1800);
    EXPECT_EQ(User().viewUser->saveTimeCard, 0);
    EXPECT_EQ(User().viewUser->mana, 100) << "the card paid";
    EXPECT_FALSE(UITestUtil::Dialog("speedUpDlg"));
}

// The training cool-down is the one of the book the staff screen chose: the dialog shows its time
// and price, and the diamonds finish that cool-down, not the other.
TEST_F(SpeedUpDialogTest, SpeedUpOfTheTrainingCoolDownFollowsTheBookTheStaffScreenChose) {
    // The staff screen hands its choice to the rules (its tap is the staff screen's own case).
    const int64_t now = App::TimeClock()->Now().Ticks();
    // Both cool-downs run at once with different times left, so a dialog that read the wrong book
    // would show the wrong time and price.
    Company().trainBook1GameCoolDownSeconds = 3600;
    Company().trainBook1GameCoolDownStartTick = now - 1500 * kTicksPerSecond;  // 2100 s left
    Company().trainBook2GameCoolDownSeconds = 3600;
    Company().trainBook2GameCoolDownStartTick = now - 600 * kTicksPerSecond;  // 3000 s left
    struct Case {
        int32_t chosen;
        int64_t left;
        const char* timeText;
    };
    // Choice 0 is expected to give the same 3000 s as choice 2.
    for (const Case& c : {Case{1, 2100, "00:35:00"}, Case{2, 3000, "00:50:00"}, Case{0, 3000, "00:50:00"}}) {
        SCOPED_TRACE(c.chosen);
        User().ChooseTrainBook(c.chosen);
        // The rule is checked before the dialog, so a failure tells whether the choice or its
        // display went wrong.
        EXPECT_EQ(User().SpeedUpTimeLeft(4), c.left);
        User().ShowSpeedUpDlg(4);
        Pump(2);
        auto* v = dynamic_cast<speedUpWrapper*>(UITestUtil::Dialog("speedUpDlg"));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->lb_Caption->text(), Text("speedUp_4"));
        EXPECT_EQ(v->lb_timeLeft->text(), Text("timeLeft") + c.timeText);
        EXPECT_EQ(Price(v->price_mana), std::to_string(PBViewCompany::SpeedUpDiamond(c.left)));
        UITestUtil::TapDialog("speedUpDlg", "btnClose");
        Pump(20);
    }
    // The loop ended with choice 0, so book 1 has to be chosen again before paying.
    User().ChooseTrainBook(1);
    User().viewUser->mana = 1000;
    User().ShowSpeedUpDlg(4);
    Pump(2);
    UITestUtil::TapDialog("speedUpDlg", "btnCancel");
    Pump(20);
    // The charge is for 2100 s, the time of book 1. The price for the 3000 s of book 2 is not what
    // is taken.
    EXPECT_EQ(User().viewUser->mana, 1000 - PBViewCompany::SpeedUpDiamond(2100));
    EXPECT_EQ(Company().trainBook1GameCoolDownStartTick, 0) << "book 1's cool-down is over";
    // `now` was read once at the top, so this exact comparison proves the tick was not touched.
    EXPECT_EQ(Company().trainBook2GameCoolDownStartTick, now - 600 * kTicksPerSecond) << "book 2's runs on";
}

class FlightEventDialogTest : public RouteScreensTest {
protected:
    // Looks the dialog up afresh on each call and gives null when none is up, so it serves to
    // check both presence and absence.
    flightEventWrapper* View() { return dynamic_cast<flightEventWrapper*>(UITestUtil::Dialog("flightEventDlg")); }
};

// The landing-event answers: diamonds show the result 1; the crew's answer sends the
// aeroplane into repair (its flights cancelled) and shows the result 2.
TEST_F(FlightEventDialogTest, LandingEventAnswersShowTheirResultsAndTheCrewsStartsTheRepair) {
    auto flight = Route()->flights[0];
    // The answers are called directly on the flight here, without going through the question
    // dialog, so its state is set by hand first.
    flight->bActivated = true;
    flight->OnLandingEventDoneByMana();
    Pump(2);
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->lb_Message->text(), GameConfig::commonTextColorCode + Text("flightEvent_manaDone"));
    EXPECT_FALSE(Route()->bAirPlaneInRepair);
    // The first result has to be gone before the second answer, or View() could still find the
    // diamonds' dialog.
    UIUtil::CloseFlightEventDialog();
    Pump(20);
    flight->OnLandingEventDoneByCrew();
    Pump(2);
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->lb_Message->text(), GameConfig::commonTextColorCode + Text("flightEvent_crewDone"));
    EXPECT_TRUE(Route()->bAirPlaneInRepair);
    // The repair is recorded in two places that must agree: a flag on the route and the route's
    // type on the company.
    EXPECT_EQ(Company().routeInRepair, Route()->type);
    EXPECT_EQ(flight->status, PBFlight::FlightStatus::cancel);
    UIUtil::CloseFlightEventDialog();
}

TEST_F(FlightEventDialogTest, FlightEventChoiceLeftAloneLeavesItToTheCrewOnce) {
    auto flight = Route()->flights[0];
    int crew = 0, diamond = 0;
    // Result 0 asks the question. The first callback is the diamonds' answer, the second the
    // crew's; counters show which one ran and how often.
    UIUtil::ShowFlightEventDialog(
        flight.get(), 1, 0, [&] { ++diamond; }, [&] { ++crew; });
    Pump(2);
    flightEventWrapper* v = View();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->twoButtonGroup->activeSelf());
    EXPECT_FALSE(v->oneButtonGroup->activeSelf());
    EXPECT_NE(v->lb_Message->text().find(flight->name.str()), std::string::npos);
    EXPECT_NE(v->lb_Message->text().find(Route()->Name()), std::string::npos);
    EXPECT_EQ(v->lb_byCrew->text(), Text("flightEvent_byCrew"));
    EXPECT_TRUE(App::TimeClock()->Pause());
    // Counted at 60 frames a second this is five seconds, and the label then reads 4. The six
    // seconds pumped next therefore run the countdown out.
    Pump(60 * 5);
    EXPECT_EQ(v->lb_timeLeft->text(), "4");
    Pump(60 * 6);
    EXPECT_EQ(crew, 1);
    EXPECT_EQ(diamond, 0);
    EXPECT_FALSE(View());
    // The game clock stood still while the question was up; the automatic answer must release it,
    // or game time would stay stopped.
    EXPECT_FALSE(App::TimeClock()->Pause());
}

TEST_F(FlightEventDialogTest, FlightEventResultsShowTheirOutcome) {
    struct Case {
        int32_t result;
        const char* message;
        // This is a built string and not a text key like `message`, because the repair line has
        // the route's repair time formatted into it.
        std::string line;
    };
    const Case cases[] = {
        {2, "flightEvent_crewDone",
         ModelContext::Format(Text("flightEvent_repairTime"), {std::to_string(Route()->GetAirPlaneRepairTime())})},
        {1, "flightEvent_manaDone", Text("flightEvent_resultLine")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        int acknowledged = 0;
        // With a result other than 0 the same callback position that meant diamonds in the
        // question is called on acknowledgement.
        UIUtil::ShowFlightEventDialog(Route()->flights[0].get(), 1, c.result, [&] { ++acknowledged; });
        Pump(2);
        flightEventWrapper* v = View();
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->oneButtonGroup->activeSelf());
        EXPECT_FALSE(v->twoButtonGroup->activeSelf());
        EXPECT_EQ(v->lb_Message->text(), GameConfig::commonTextColorCode + Text(c.message));
        EXPECT_EQ(v->lb_timeLeft->text(), c.line);
        // Twelve seconds is longer than the eleven after which the unanswered question had closed
        // itself.
        Pump(60 * 12);  // a result does not count down
        EXPECT_EQ(acknowledged, 0);
        engine::GameObject* button = UITestUtil::FindActiveNamed(v->gameObject(), "btnAcknowledge");
        engine::UICamera::TapObject(button);
        // The repeated tap must not acknowledge again; the counter below would read 2.
        engine::UICamera::TapObject(button);
        Pump(2);
        EXPECT_EQ(acknowledged, 1);
        EXPECT_FALSE(View());
    }
}
