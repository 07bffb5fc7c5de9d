// The sign-in screen through taps on its template: the day's slot taken once,
// plain or doubled by the advert, the seventh day's crew member, and taps on
// slots that cannot be taken.
#include "screens/ActivityFixture.h"

#include "gui/GUIFrameID.h"
#include "gui/LocalizationLabels.h"
#include "model/DataSysUser.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/SignInFrame.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "engine/ui/UISprite.h"

namespace {
constexpr int kSignIn = GUIFrameID::SignInRewardFrame;

class SignInFrameTest : public ActivityFixture {
protected:
    // Slots 0 to taken - 1 taken, the next one available.
    void Slots(int taken) {
        // The count goes into the record before the list is built and its availability refreshed.
        // Tests call this before opening the screen, so that the slots appear in the wanted state.
        record().signInRewardGotDays = taken;
        user().CreateRewardList();
        user().RrefreshRewardAvailablilities(true);
    }
    // Days count from 0 here, while the screen's labels count from 1: item_3 is labelled day 4.
    std::string Item(int day) { return "content/item_" + std::to_string(day); }
    // Reads the mark's own switch, whether or not its parents are shown. The path must exist, as
    // the result is used unchecked.
    bool Got(int day) { return Find(kSignIn, Item(day) + "/sp_got")->activeSelf(); }
};
}  // namespace

TEST_F(SignInFrameTest, TheDaysSlotIsTakenOncePlainOrDoubled) {
    game().bIAPEnabled = true;
    record().bSkipAdv = true;  // bought advert removal: the advert's reward comes at once
    struct Case {
        int day;
        bool doubled;
        int64_t cash, mana, remote;  // what the claim adds
        int noticeKind, noticeCount;
    };
    // Amounts are those after the choice: day 0 gives 500 plain and 1000 doubled. The notice
    // repeats the same amount, with a kind that goes with the currency.
    const Case cases[] = {
        {0, false, 500, 0, 0, 2, 500},
        {0, true, 1000, 0, 0, 2, 1000},
        {1, true, 0, 10, 0, 3, 10},
        {5, true, 0, 0, 10, 8, 10},
    };
    for (const Case& c : cases) {
        // Winds the record back, so day 0 can be claimed in two rounds. Balances aren't reset,
        // which is why the checks below compare differences.
        Slots(c.day);
        Open(kSignIn);
        const int64_t cash = Cash();
        const int32_t mana = record().mana, remote = record().myCompany->remoteDice;
        const int saves = SaveLoadMgr::SaveUserDataCount();
        ASSERT_FALSE(Got(c.day));
        Tap(kSignIn, Item(c.day));
        EXPECT_TRUE(Got(c.day)) << "the tapped entry shows its mark at once";
        ASSERT_TRUE(UITestUtil::Dialog("doubleGetDlg")) << "days 1 to 6 offer the double reward";
        // Cancelling refuses only the doubling; the plain reward is still paid, as the first row
        // expects.
        if (c.doubled) UITestUtil::Confirm("doubleGetDlg");
        else UITestUtil::Cancel("doubleGetDlg");
        Pump(60);  // the dialog's closing effect
        EXPECT_EQ(Cash() - cash, c.cash) << c.day << c.doubled;
        EXPECT_EQ(record().mana - mana, c.mana) << c.day << c.doubled;
        EXPECT_EQ(record().myCompany->remoteDice - remote, c.remote) << c.day << c.doubled;
        EXPECT_EQ(record().signInRewardGotDays, c.day + 1);
        EXPECT_TRUE(user().signInRewards[c.day]->bGot);
        // Asks for at least one save during the claim, not for an exact number.
        EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
        ASSERT_TRUE(Gui().IsActive(GUIFrameID::UnlockNotification));
        // Stops the test unless there is exactly one entry, since the next lines read entry 0.
        ASSERT_EQ(UnlockNotificationFrame::unlockFunctions.get().size(), 1u);
        EXPECT_EQ(UnlockNotificationFrame::unlockFunctions.get()[0].type, c.noticeKind);
        EXPECT_EQ(UnlockNotificationFrame::unlockFunctions.get()[0].count, c.noticeCount);
        // Closing the notice closes the sign-in screen with it.
        Close(GUIFrameID::UnlockNotification);
        EXPECT_FALSE(Gui().IsActive(kSignIn));
        EXPECT_TRUE(UnlockNotificationFrame::unlockFunctions.get().empty());
    }
}

TEST_F(SignInFrameTest, TheSeventhDayHiresItsCrewMemberWithoutTheAdvertQuestion) {
    Slots(6);
    Open(kSignIn);
    // Makes sure the hire seen below comes from this tap and not from the starting staff.
    ASSERT_FALSE(user().IsEmployeeAlreadyRecruited(11047));
    Tap(kSignIn, Item(6));
    EXPECT_FALSE(UITestUtil::Dialog("doubleGetDlg"));
    EXPECT_TRUE(user().IsEmployeeAlreadyRecruited(11047));
    EXPECT_EQ(record().signInRewardGotDays, 7);
    // The entry names the crew member by quality and name, where other days could show an amount.
    EXPECT_EQ(LabelText(kSignIn, Item(6) + "/lb_count"), Text("quality_2") + " " + Text("objName_220301"));
}

TEST_F(SignInFrameTest, SlotsNotAvailableIgnoreTaps) {
    Slots(2);
    // Slots 0 and 1 are taken, 2 is available and 3 is still to come, which gives both kinds of
    // slot that must refuse a tap.
    Open(kSignIn);
    EXPECT_TRUE(Got(0));
    EXPECT_TRUE(Got(1));
    EXPECT_FALSE(Got(3));
    EXPECT_EQ(LabelText(kSignIn, Item(3) + "/lb_day"), LocalizationLabels::Format("signInDay", "4"));
    // A slot still to come is dimmed to half brightness.
    EXPECT_FLOAT_EQ(Find(kSignIn, Item(3))->GetComponent<engine::UISprite>()->color.r, 0.5f);
    const int64_t cash = Cash();
    // First a day not yet reached, then one already taken. Slot 2 is left alone, so the count of
    // days must stay at 2.
    Tap(kSignIn, Item(3));
    Tap(kSignIn, Item(0));
    EXPECT_FALSE(UITestUtil::Dialog("doubleGetDlg"));
    EXPECT_FALSE(Got(3));
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(record().signInRewardGotDays, 2);
}
