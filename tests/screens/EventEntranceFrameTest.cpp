// The event hub's rules through its messages (it has no template, so it is built
// here as the game would build it): the day's sign-in reward taken once, single,
// doubled or as an unlock notice, and the prize wheel's daily limit, ticket use
// and the top slot that grows certain with the spins.
#include "screens/ActivityFixture.h"

#include "gui/GUIFrameFact.h"
#include "gui/GUIFrameID.h"
#include "screens/activity/EventEntranceFrame.h"
#include "screens/activity/UnlockNotificationFrame.h"

namespace {
constexpr int kHub = GUIFrameID::EventEntranceFrame;

class EventEntranceFrameTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        auto built = GUIFrameFact::BuildFrame<EventEntranceFrame>(kHub);
        Pump(2);
        ASSERT_TRUE(EventEntranceFrame::Instance);
        Gui().Active(kHub);
        Pump(2);
        ASSERT_TRUE(Gui().IsActive(kHub));
    }
    EventEntranceFrame& hub() { return *EventEntranceFrame::Instance; }
};
}  // namespace

TEST_F(EventEntranceFrameTest, TheDaysSignInRewardIsTakenOnceSingleDoubledOrAsANotice) {
    struct Case {
        int32_t day;
        bool doubled;
        int32_t diamonds;  // added to the balance
        int32_t noticeFunction;  // 0: no notice
    };
    const int32_t pack = game().IsIAPEnabled() ? 10 : 50;
    const Case cases[] = {
        {1, false, pack, 0}, {8, true, 2 * pack, 0}, {2, true, 0, 114003}, {3, false, 0, 0}, {7, false, 0, 114005},
    };
    for (const Case& c : cases) {
        record().signInDays = c.day;
        record().signinRewardGotStatus = decltype(record().signinRewardGotStatus)::Empty();
        UnlockNotificationFrame::unlockFunctions = {};
        const int32_t mana = record().mana;
        // Doubled: the doubling advert has closed.
        Send(c.doubled ? "OnSignInRewardAdvCloseMsg" : "Adv2DoubleSignInCancelMsg");
        Settle();
        EXPECT_EQ(record().mana - mana, c.diamonds) << c.day;
        bool got = false;
        EXPECT_TRUE(record().signinRewardGotStatus.TryGetValue(c.day, got) && got) << c.day;
        EXPECT_EQ(hub().signInCoef, c.doubled ? 2 : 1) << c.day;
        if (c.noticeFunction != 0) {
            ASSERT_EQ(UnlockNotificationFrame::unlockFunctions.get().size(), 1u) << c.day;
            EXPECT_EQ(UnlockNotificationFrame::unlockFunctions.get()[0].functionId, c.noticeFunction);
            EXPECT_EQ(UnlockNotificationFrame::unlockFunctions.get()[0].level, c.doubled ? 2 : 1);
            Close(GUIFrameID::UnlockNotification);
        }
        // The same day again pays nothing.
        Send("Adv2DoubleSignInCancelMsg");
        Settle();
        EXPECT_EQ(record().mana - mana, c.diamonds) << c.day;
        EXPECT_EQ(LastShownText("toast"), Text("sys_hint_alreadyGot")) << c.day;
    }
}

TEST_F(EventEntranceFrameTest, TheWheelKeepsItsDailyLimitUsesTicketsFirstAndGrowsTheTopSlotCertain) {
    record().lotteryTimes = 3;
    Send("StartLotteryMsg");
    EXPECT_EQ(LastShownText("toast"), Text("sys_hint_cantDoMoreToday"));
    EXPECT_FALSE(hub().bLotteryRotating);

    // Four spins without the top slot make it certain.
    record().lotteryTimes = 0;
    record().lotteryTickets = 1;
    record().lotteryTotalTimes = 4;
    record().lotteryTopRewardTimes = 0;
    Send("StartLotteryMsg");
    EXPECT_TRUE(hub().bLotteryRotating);
    EXPECT_EQ(hub().lotteryRewardIdx, 0);
    Send("StartLotteryMsg");  // the wheel is turning: nothing
    EXPECT_EQ(record().lotteryTickets, 1);
    hub().OnLotteryDone();  // the wheel's tweens have ended
    EXPECT_EQ(record().lotteryTickets, 0) << "the ticket goes before the day's plays";
    EXPECT_EQ(record().lotteryTimes, 0);
    EXPECT_EQ(record().lotteryTotalTimes, 5);
    EXPECT_EQ(record().lotteryTopRewardTimes, 1);
    ASSERT_EQ(UnlockNotificationFrame::unlockFunctions.get().size(), 1u);
    EXPECT_EQ(UnlockNotificationFrame::unlockFunctions.get()[0].functionId, 114005);
    EXPECT_FALSE(hub().bLotteryRotating);
    Close(GUIFrameID::UnlockNotification);

    // Four spins without the top slot make it certain every time, not merely likely.
    for (int spin = 0; spin < 30; ++spin) {
        SCOPED_TRACE(spin);
        record().lotteryTimes = 0;
        record().lotteryTickets = 1;
        record().lotteryTotalTimes = 4;
        record().lotteryTopRewardTimes = 0;
        Send("StartLotteryMsg");
        ASSERT_TRUE(hub().bLotteryRotating);
        EXPECT_EQ(hub().lotteryRewardIdx, 0);
        hub().OnLotteryDone();
        Close(GUIFrameID::UnlockNotification);
    }

    // Without a ticket a spin counts toward the day's plays; a money slot pays money.
    hub().lotteryRewardIdx = 5;  // 200 money
    const int64_t cash = Cash();
    hub().OnLotteryDone();
    Settle();
    EXPECT_EQ(record().lotteryTimes, 1);
    EXPECT_EQ(Cash() - cash, 200);
}

TEST_F(EventEntranceFrameTest, ClosingWaitsForTheWheel) {
    hub().bLotteryRotating = true;
    Send("BtnCloseEventMsg");
    EXPECT_TRUE(Gui().IsActive(kHub));
    hub().bLotteryRotating = false;
    Send("BtnCloseEventMsg");
    EXPECT_FALSE(Gui().IsActive(kHub));
}
