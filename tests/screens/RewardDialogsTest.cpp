// The welcome-back, skip-advert, countdown and newspaper dialogs over the main
// screen, on their shipped templates, tapped through the UI camera.
#include "MainScreenFixture.h"

#include "gui/OfflineBenefitsWrapper.h"
#include "gui/closeNewsPaperDlg.h"
#include "gui/newsPaperWrapper.h"
#include "gui/skipAdWrapper.h"
#include "save/SaveLoadMgr.h"
#include "gui/widgets/priceInfo.h"

#include "engine/ui/UISprite.h"

// Each test shows a dialog through UIUtil with callbacks that only count, then taps or waits and
// compares the counters with what the dialog displays. Player state such as tickets is set before
// the dialog is shown. Repeated taps on one button check that an answer is given once, and a
// dialog lookup that comes back null is how the offer's closing is recognised.
class OfflineBenefitsWrapperTest : public MainScreenTest {
protected:
    OfflineBenefitsWrapper* Offer() {
        return dynamic_cast<OfflineBenefitsWrapper*>(UITestUtil::Dialog("offlineBenefitsDlg"));
    }
    void Show() {
        UIUtil::ShowOfflineBenefitsDialog(
            "Welcome", "10 min", 300, "Get", "x3", [this] { ++taken; }, [this] { ++doubled; });
        Pump(2);
    }
    int taken = 0, doubled = 0;
};

TEST_F(OfflineBenefitsWrapperTest, OfflineBenefitsWrapperMultipliesOnlyWithAnAdvertOrItsSubstitute) {
    struct Case {
        const char* what;
        bool skipBought;
        int32_t tickets;
        bool multiplies;
    };
    const Case cases[] = {
        {"nothing to play", false, 0, false},
        {"advert skipping bought", true, 0, true},
        {"a skip ticket", false, 1, true},
    };
    OpenAirport();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counters belong to the fixture and outlive each dialog, so every case has to start
        // them from zero.
        taken = doubled = 0;
        Player().bSkipAdv = c.skipBought;
        Player().skipAdTicket = c.tickets;
        Show();
        OfflineBenefitsWrapper* v = Offer();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->bAdLoaed, c.multiplies) << "ready on the first frame";
        // A blue part above 0.9 stands for the button in full colour; it is darker when there is
        // nothing to multiply with.
        EXPECT_EQ(v->sp_Double->color.b > 0.9f, c.multiplies);
        EXPECT_EQ(v->lb_directGet->text(), StringResMgr::Current().GetMutiText("claimNow"));
        EXPECT_EQ(v->price_coin->lb_count->text(), "300");
        TapAt("offlineBenefitsDlg(Clone)/bg/btnCancel");
        // The second tap on the same button must add nothing: a ready offer has already answered,
        // so doubled stays at 1, and one that is not ready stays at 0.
        TapAt("offlineBenefitsDlg(Clone)/bg/btnCancel");
        EXPECT_EQ(doubled, c.multiplies ? 1 : 0);
        EXPECT_EQ(taken, 0);
        EXPECT_EQ(static_cast<bool>(Offer()), !c.multiplies) << "an advert not ready keeps the offer";
        // Only the case that cannot multiply still has its offer here; the plain claim pays it
        // once.
        if (Offer()) {
            TapAt("offlineBenefitsDlg(Clone)/bg/btnConfirm");
            EXPECT_EQ(taken, 1);
        }
        // Gives the old dialog time to go before the next case shows its own.
        Pump(20);
    }
}

TEST_F(OfflineBenefitsWrapperTest, OfflineBenefitsWrapperMinimisedKeepsTheIncomeBehindTheMainScreenButton) {
    OpenAirport();
    Show();
    ASSERT_TRUE(Offer());
    EXPECT_FALSE(MainUIFrame::Instance->bShowOfflineBenefits);
    // Taken before the tap, so that the later comparison shows that minimising itself saved the
    // game.
    const int saves = SaveLoadMgr::SaveUserDataCount();
    TapAt("offlineBenefitsDlg(Clone)/bg/btnMinimal");
    Pump(20);
    EXPECT_FALSE(Offer());
    EXPECT_EQ(taken + doubled, 0) << "neither callback runs";
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
    EXPECT_TRUE(MainUIFrame::Instance->bShowOfflineBenefits);
    engine::GameObject* button = At("mainUI(Clone)/leftBtnGroup/offlineBenifitBtn");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->activeSelf());
}

class skipAdWrapperTest : public MainScreenTest {};

TEST_F(skipAdWrapperTest, SkipAdWrapperShowsTheTicketsAndAnswersOnce) {
    Player().skipAdTicket = 3;
    int used = 0, watched = 0;
    UIUtil::ShowSkipAdDialog(
        1, [&] { ++used; }, [&] { ++watched; });
    Pump(2);
    auto* v = dynamic_cast<skipAdWrapper*>(UITestUtil::Dialog("skipAdDlg"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->lb_ticketCount->text(), "X3");
    // Two taps in a row on the same button may use only one ticket callback.
    DoubleTap("skipAdDlg(Clone)/bg/btnConfirm");
    EXPECT_EQ(used, 1);
    EXPECT_EQ(watched, 0);
}

class countDownDlgWrapperTest : public MainScreenTest {};

TEST_F(countDownDlgWrapperTest, CountDownDlgWrapperCountsDownRoundedDown) {
    int cancels = 0;
    // The first callback is null and nothing is tapped, so the single cancel counted below comes
    // from the countdown running out.
    UIUtil::ShowCountDownAdvDialog("Free money!", nullptr, [&] { ++cancels; });
    Pump(2);
    std::vector<std::string> seen;
    // Six seconds of frames at 60 a second is only an upper bound; the loop ends as soon as the
    // cancel arrives.
    for (int i = 0; i < 60 * 6 && !cancels; ++i) {
        const std::string t = UITestUtil::DialogText("coutingDownDlg", "bg/count");
        // Keeps a text only when it differs from the last one, so the many frames showing the same
        // digit give one entry.
        if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
        Pump();
    }
    EXPECT_EQ(cancels, 1);
    // Rounding down makes a remainder of 4.9 read 4 and 0.9 read 0, so the 0 stays up for the last
    // second before the cancel.
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
}

class newsPaperWrapperTest : public MainScreenTest {};

TEST_F(newsPaperWrapperTest, NewsPaperWrapperClosesOnATapAfterTwoSeconds) {
    UIUtil::ShowNewRouteDoneDialog("Brightwater", "A new route opens");
    Pump(2);
    auto* v = dynamic_cast<newsPaperWrapper*>(UITestUtil::Dialog("newRouteDoneDlg"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->lb_city->text(), "Brightwater");
    EXPECT_EQ(v->lb_text->text(), "A new route opens");
    TapAt("newRouteDoneDlg(Clone)/blocker");
    EXPECT_TRUE(UIUtil::IsNewRouteDoneDialogVisible()) << "too early";
    // Slightly more than the two seconds during which taps are ignored, so the same tap now closes
    // the dialog.
    Wait(2.1f);
    TapAt("newRouteDoneDlg(Clone)/blocker");
    EXPECT_FALSE(UIUtil::IsNewRouteDoneDialogVisible());
}
