// The game dialogs and the common dialog, answered by taps through the UI camera.
#include "UIServicesFixture.h"

#include "app/BattleState.h"
#include "app/GameStateID.h"
#include "assets/StringResMgr.h"
#include "gui/CommonDialogWrapper.h"
#include "gui/GUIFrameID.h"
#include "design/GuideDetailConf.h"
#include "gui/guide/NewbieGuideBlock.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "screens/main/MainUIFrame.h"

#include "engine/core/Log.h"
#include "engine/ui/UISprite.h"

#include <functional>
#include <string>
#include <vector>

using UITestUtil::Cancel;
using UITestUtil::Confirm;
using UITestUtil::DialogText;
using UITestUtil::OpenDialogs;

class CommonDialogWrapperTest : public UIServicesTest {};

// Each row opens a dialog, taps one button once or twice and compares the callback counts. The row
// with two taps on btnCancel expects cancels to be 1 and confirms 0, so the second tap must find
// the dialog already answered.
TEST_F(CommonDialogWrapperTest, EachButtonRunsItsCallbackOnceAfterTheClose) {
    struct Case {
        bool twoButtons;
        const char* tap;  // the button tapped, twice for a double tap
        int taps;
        int confirms, cancels;
    };
    const Case cases[] = {
        {false, "bg/btnConfirm", 1, 1, 0}, {false, "bg/btnConfirm", 2, 1, 0},  // the second tap meets a closing dialog
        {true, "bg/btnConfirm", 1, 1, 0},  {true, "bg/btnCancel", 1, 0, 1},   {true, "bg/btnCancel", 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + " x" + std::to_string(c.taps) + (c.twoButtons ? " two buttons" : ""));
        int confirms = 0, cancels = 0;
        bool slotEmptyInCallback = false;
        // Records whether the shared slot was already free when the callback ran. A callback may
        // open another dialog, and that works only if the closing one has let go of the slot
        // first.
        auto onConfirm = [&] {
            ++confirms;
            slotEmptyInCallback = !UIUtil::cmnDlgWrapper;
        };
        if (c.twoButtons) UIUtil::ShowCommonDialog("Discard the food?", onConfirm, [&] { ++cancels; });
        else UIUtil::ShowCommonDialog("Saved.", onConfirm);
        ASSERT_EQ(OpenDialogs(), (std::vector<std::string>{"commonDlg"}));
        auto* view = UITestUtil::Dialog("commonDlg");
        // Both forms use the same template; the one-button form just has its cancel button
        // switched off.
        EXPECT_EQ(view->gameObject()->Find("bg/btnCancel")->activeSelf(), c.twoButtons);
        EXPECT_EQ(DialogText("commonDlg", "bg/caption"), StringResMgr::Current().GetMutiText("sys_hint"));
        engine::GameObject* button = view->gameObject()->Find(c.tap);
        // No frame passes between the taps, so the second one hits the same button object while
        // its dialog is still shrinking away.
        for (int i = 0; i < c.taps; ++i) engine::UICamera::TapObject(button);
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(cancels, c.cancels);
        // Only the confirm callback records the slot, so rows that cancel have nothing to check
        // here.
        if (c.confirms) { EXPECT_TRUE(slotEmptyInCallback); }
        // The dialog stops counting as open at once, while its copy stays under the root until the
        // animation ends. At 60 frames a second 0.2 s is 12 frames, so the 20 stepped below leave
        // a margin.
        EXPECT_TRUE(OpenDialogs().empty());
        // The close shrinks and fades for 0.2 s, then the copy is gone.
        Frames(20);
        EXPECT_EQ(UITestUtil::CountUnderRoot("commonDlg(Clone)", false), 0);
    }
}

// Three requests meet one slot: the first opens, the second waits, and the third is dropped
// because its text equals that of the dialog already open. That is why the queue holds 1 and not
// 2, and why "again" never appears in ran.
TEST_F(CommonDialogWrapperTest, ASecondDialogWaitsForTheFirstInsteadOfBeingDropped) {
    std::vector<std::string> ran;
    engine::LogCapture log;
    UIUtil::ShowCommonDialog("server error 500", [&] { ran.push_back("first"); });
    UIUtil::ShowCommonDialog(
        "cannot connect", [&] { ran.push_back("second"); }, [&] { ran.push_back("second cancel"); });
    UIUtil::ShowCommonDialog("server error 500", [&] { ran.push_back("again"); });  // the same report, already open
    // The capture spans all three calls, so this shows that the message was logged, not which of
    // the calls logged it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "同时只能有一个对话框显示"));
    EXPECT_EQ(OpenDialogs(), (std::vector<std::string>{"commonDlg"}));
    EXPECT_EQ(DialogText("commonDlg"), "server error 500");
    EXPECT_EQ(UIUtil::QueuedCommonDialogs(), 1u);

    // Closing the first dialog brings up the waiting one within the same tap; no frame is stepped
    // before the next check.
    Confirm("commonDlg");
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    EXPECT_EQ(OpenDialogs(), (std::vector<std::string>{"commonDlg"}));
    EXPECT_EQ(DialogText("commonDlg"), "cannot connect");
    // A queued dialog keeps its own pair of callbacks: cancelling it adds "second cancel" and
    // leaves "second" out.
    Cancel("commonDlg");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second cancel"}));
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(UIUtil::QueuedCommonDialogs(), 0u);
}

// Pins the order inside a close: free the slot, run the callback, then serve the queue. The
// follow-up opened by the callback therefore takes the slot ahead of "waiting report", which was
// requested earlier. Serving the queue before the callback would show the two in the opposite
// order.
TEST_F(CommonDialogWrapperTest, ACallbackOpensTheNextDialogBeforeTheWaitingOnes) {
    std::vector<std::string> ran;
    UIUtil::ShowCommonDialog("fire the pilot?",
                             [&] { UIUtil::ShowCommonDialog("the pilot left", [&] { ran.push_back("follow-up"); }); });
    UIUtil::ShowCommonDialog("waiting report", [&] { ran.push_back("waiting"); });
    Confirm("commonDlg");
    EXPECT_EQ(DialogText("commonDlg"), "the pilot left");
    Confirm("commonDlg");
    EXPECT_EQ(DialogText("commonDlg"), "waiting report");
    Confirm("commonDlg");
    EXPECT_EQ(ran, (std::vector<std::string>{"follow-up", "waiting"}));
}

// The slot belongs to the whole common family, not to one template, so a maid dialog has to wait
// behind a cost dialog. Coins and diamonds go to separate labels, here 1200 and 30.
TEST_F(CommonDialogWrapperTest, CostAndMaidDialogsShareTheCommonSlot) {
    int ran = 0;
    UIUtil::ShowCostDialog(
        "Buy the plane?", "Shop", 1200, 30, "Buy", "No", [&] { ++ran; }, nullptr);
    EXPECT_EQ(OpenDialogs(), (std::vector<std::string>{"commonCostDlg"}));
    EXPECT_EQ(DialogText("commonCostDlg", "bg/coin"), "1200");
    EXPECT_EQ(DialogText("commonCostDlg", "bg/mana"), "30");
    EXPECT_EQ(DialogText("commonCostDlg", "bg/btnConfirm/Label"), "Buy");
    UIUtil::ShowMaidDialog("Tidy up?", "ignored", "Yes", "No", nullptr, nullptr);
    EXPECT_EQ(OpenDialogs(), (std::vector<std::string>{"commonCostDlg"}));  // waits
    Confirm("commonCostDlg");
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(OpenDialogs(), (std::vector<std::string>{"maidDlg"}));
    // The message is wrapped in a colour code, so the label's text is longer than the string
    // passed in.
    EXPECT_EQ(DialogText("maidDlg"), "[333333]Tidy up?[-]");
}

// Nobody taps here; the timer alone must run the cancel callback. Five seconds are 300 frames:
// after 240 nothing has happened, and after 240 + 70 = 310 the cancel has run exactly once.
TEST_F(CommonDialogWrapperTest, ACountdownCancelsItselfAfterFiveSeconds) {
    int cancels = 0;
    UIUtil::ShowCountDownAdvDialog("Free money!", nullptr, [&] { ++cancels; });
    EXPECT_EQ(OpenDialogs(), (std::vector<std::string>{"coutingDownDlg"}));
    Frames(60 * 4);
    EXPECT_EQ(cancels, 0);
    Frames(70);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(OpenDialogs().empty());
}

// Runs the same script over every row: show, show again while open, double-tap the confirm button,
// then reopen and answer with the other button. A new dialog kind that follows these rules needs
// only another row.
TEST_F(UIUtilTest, EachGameDialogKindIsOneOfAKindAndAnsweredOnce) {
    struct Kind {
        const char* tmpl;
        // Hides the differing signatures behind two callbacks: the first belongs to btnConfirm,
        // the second to the button named in the field below.
        std::function<void(UIUtil::Callback, UIUtil::Callback)> show;
        // Some kinds offer only a CanShow query, so their rows negate it: a dialog that cannot be
        // shown again is taken as being on screen.
        std::function<bool()> visible;
        // The button that answers the second callback.
        const char* second = "bg/btnCancel";
    };
    using CB = UIUtil::Callback;
    const Kind kinds[] = {
        {"offlineBenefitsDlg",
         [](CB a, CB b) { UIUtil::ShowOfflineBenefitsDialog("Welcome", "10 min", 300, "Get", "x3", a, b); },
         [] { return UIUtil::IsOfflineBenefitsDialogVisible(); }},
        {"adv2CoinDlg", [](CB a, CB b) { UIUtil::ShowAdv2CoinDialog("Money", "watch", 500, "Go", "No", a, b); },
         [] { return UIUtil::IsShowAdv2CoinDialogVisible(); }},
        {"adv2ManaDlg", [](CB a, CB b) { UIUtil::ShowAdv2ManaDialog("Diamonds", "watch", "Go", "No", a, b); },
         [] { return UIUtil::IsShowAdv2ManaDialogVisible(); }},
        {"doubleGetDlg", [](CB a, CB b) { UIUtil::ShowDoubleGetDialog("Double?", "Go", "No", a, b); },
         [] { return UIUtil::IsShowDoubleGetDialogVisible(); }},
        {"adv2PromotionDlg", [](CB a, CB b) { UIUtil::ShowAdv2Promotion("Promote", "Go", "No", a, b); },
         [] { return UIUtil::IsAdv2PromotionVisible(); }},
        {"adv2RecoverFatigueDlg", [](CB a, CB b) { UIUtil::ShowAdv2RecoverFatigue("Rest", "Go", "No", a, b); },
         [] { return UIUtil::IsAdv2RecoverFatigueVisible(); }},
        {"adv2SaveTimeCardDlg", [](CB a, CB b) { UIUtil::ShowAdv2SaveTimeCard("Card", "Go", "No", a, b); },
         [] { return UIUtil::IsAdv2SaveTimeCardVisible(); }},
        {"adv2RaisePriceDlg", [](CB a, CB b) { UIUtil::ShowAdv2RaisePriceDialog("Price", "Raise", "Go", "No", a, b); },
         [] { return UIUtil::IsShowAdv2RaisePriceDialogVisible(); }},
        {"speedUpDlg", [](CB a, CB b) { UIUtil::ShowSpeedUpDialog(1, a, b); },
         [] { return !UIUtil::CanShowSpeedUpDialog(); }},
        {"skipAdDlg", [](CB a, CB b) { UIUtil::ShowSkipAdDialog(1, a, b); },
         [] { return !UIUtil::CanShowSkipAdDialog(); }},
        // Its doubling button waits for an advert; the diamond button answers at once.
        {"harvestFoodProdctionDlg",
         [](CB a, CB b) {
             // The middle callback, for the doubling button, is null because this script never
             // taps it; b goes to the third button, which is why this row overrides the default
             // cancel path.
             UIUtil::ShowHarvestFoodProductionDialog("Harvest", "30", "Get", "x2", "Diamonds", a, nullptr, b);
         },
         [] { return !UIUtil::CanShowHarvestFoodProductionDialog(); }, "bg/btnThird"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.tmpl);
        int first = 0, second = 0, cancelled = 0;
        k.show([&] { ++first; }, [&] { ++cancelled; });
        // Both callbacks of the refused request count into second, so if either were kept and run,
        // the sum checked below would no longer be 0.
        k.show([&] { ++second; }, [&] { ++second; });  // refused: one of a kind
        EXPECT_EQ(UITestUtil::CountOpen(k.tmpl), 1);
        EXPECT_TRUE(k.visible());
        // Looked up once, before the taps, so that the second tap reaches the very button of the
        // closing dialog instead of searching for a dialog that is no longer open.
        engine::GameObject* button =
            UITestUtil::FindActiveNamed(UITestUtil::Dialog(k.tmpl)->gameObject(), "btnConfirm");
        UITestUtil::MarkAdvertReady(k.tmpl);  // the offers that play an advert wait for one
        engine::UICamera::TapObject(button);
        engine::UICamera::TapObject(button);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(cancelled + second, 0);
        EXPECT_FALSE(k.visible());
        // Once answered, the kind shows again, and its cancel runs the cancel callback.
        k.show(nullptr, [&] { ++cancelled; });
        UITestUtil::MarkAdvertReady(k.tmpl);  // the welcome-back offer multiplies by an advert
        UITestUtil::TapDialog(k.tmpl, k.second);
        // The first round left cancelled at 0, so a value of 1 comes from this tap alone.
        EXPECT_EQ(cancelled, 1);
        // Lets the closing animation finish before the next kind opens.
        Frames(20);
    }
}

// These are two different kinds, so both may be open at once, unlike two of the same kind.
// Answering one must also take down the other, or the player could go on to accept a second offer.
TEST_F(UIUtilTest, EitherMoneyDialogClosesBoth) {
    int taken = 0;
    UIUtil::ShowAdv2CoinDialog("Money", "watch", 500, "Go", "No", nullptr, nullptr);
    UIUtil::ShowMana2CoinDialog(
        "Money", "diamonds", 500, "Go", "No", [&] { ++taken; }, nullptr);
    EXPECT_EQ(OpenDialogs(), (std::vector<std::string>{"adv2CoinDlg", "mana2CoinDlg"}));
    Confirm("mana2CoinDlg");  // the newer one lies on top
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(OpenDialogs().empty());
}

// While the battle state runs, the common family, the countdown and the networking overlay
// pause it: the one-button forms and the overlay outright, the others remembering a pause they
// found, which their close then keeps. The purchasing overlay leaves it alone.
TEST_F(UIUtilTest, DialogsAndTheNetworkingOverlayPauseARunningBattle) {
    auto& mgr = *App::Game()->GameStateMgr();
    mgr.Register(std::make_unique<BattleState>());
    mgr.SwitchTo(GameStateID::ST_BATTLE, nullptr);
    // A plain pointer into the state that the manager owns. It is used again after the switch to
    // another state further down, so the manager must keep its registered states alive.
    BattleState* battle = BattleState::Active();
    ASSERT_NE(battle, nullptr);
    struct Case {
        const char* what;
        // The battle's pause is set to this before the dialog opens; comparing it with pausedAfter
        // shows whether the close restored it.
        bool pausedBefore;
        std::function<void()> show, close;
        bool pausedWhileShown, pausedAfter;
    };
    // Compare the two rows that start paused: with one button the battle runs again after the
    // close, with two buttons it stays paused. Row order matters, since the one-button row relies
    // on no earlier row having noted a pause.
    const Case cases[] = {
        {"common, one button", false, [] { UIUtil::ShowCommonDialog("Saved.", [] {}); }, [] { Confirm("commonDlg"); },
         true, false},
        // An outright pause does not note the pause it found: its close goes by the last noted one (none).
        {"common, one button over a pause", true, [] { UIUtil::ShowCommonDialog("Saved.", [] {}); },
         [] { Confirm("commonDlg"); }, true, false},
        {"common, two buttons", false,
         [] {
             UIUtil::ShowCommonDialog(
                 "Go?", [] {}, [] {});
         },
         [] { Cancel("commonDlg"); }, true, false},
        {"common, two buttons over a pause", true,
         [] {
             UIUtil::ShowCommonDialog(
                 "Go?", [] {}, [] {});
         },
         [] { Confirm("commonDlg"); }, true, true},
        {"countdown", false,
         [] {
             UIUtil::ShowCountDownAdvDialog(
                 "Watch?", [] {}, [] {});
         },
         [] { UIUtil::CloseCountDownDialog(); }, true, false},
        {"networking overlay", false, [] { UIUtil::ShowNetWorking("sys_networking"); },
         [] { UIUtil::CloseNetWorking(); }, true, false},
        {"purchasing overlay", false, [] { UIUtil::ShowPurchasing(); }, [] { UIUtil::ClosePurchasing(); }, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the pause explicitly for each row, because a row can end with the battle still
        // paused and would otherwise pass that on to the next.
        battle->PauseGame(c.pausedBefore);
        c.show();
        Frames(2);
        EXPECT_EQ(battle->IsPause(), c.pausedWhileShown);
        c.close();
        Frames(20);
        EXPECT_EQ(battle->IsPause(), c.pausedAfter);
        EXPECT_TRUE(OpenDialogs().empty());
    }
    // Outside the battle state nothing is paused.
    EnterState(GameStateID::ST_BUILDING);
    // Starts from a running battle, so that a pause seen after the dialog opens could only come
    // from the dialog.
    battle->PauseGame(false);
    UIUtil::ShowCommonDialog("Saved.", [] {});
    Frames(2);
    EXPECT_FALSE(battle->IsPause());
    Confirm("commonDlg");
}

// The clock's pause is held per owner, and the clock runs only when no owner holds it. The test
// lets the guide's hold overlap with the dialog's and checks that closing the dialog gives up just
// the dialog's share.
TEST_F(UIUtilTest, TheFlightEventQuestionReleasesOnlyItsOwnPause) {
    EXPECT_FALSE(clock().Pause());
    UIUtil::ShowFlightEventDialog(nullptr, 1, 0, nullptr, nullptr);
    EXPECT_TRUE(clock().Pause());
    Confirm("flightEventDlg");
    EXPECT_FALSE(clock().Pause());
    // A pause of the guide outlives the question's close; the result form pauses under the same owner.
    clock().Pause(true, "guide");
    UIUtil::ShowFlightEventDialog(nullptr, 1, 0, nullptr, nullptr);
    Confirm("flightEventDlg");
    EXPECT_TRUE(clock().Pause());
    UIUtil::ShowFlightEventDialog(nullptr, 1, 2, [] {});
    // With 2 as the third argument the dialog shows its result form, recognised by btnAcknowledge;
    // the calls with 0 open the question, which is answered by the confirm button.
    EXPECT_TRUE(UITestUtil::FindActiveNamed(UITestUtil::Dialog("flightEventDlg")->gameObject(), "btnAcknowledge"));
    UIUtil::CloseFlightEventDialog();
    EXPECT_TRUE(clock().Pause());
    // Once the guide lets go the clock runs, which proves that neither dialog closed above left a
    // hold of its own behind.
    clock().Pause(false, "guide");
    EXPECT_FALSE(clock().Pause());
    // Repeated without the guide's hold, because under that hold the clock would read as paused
    // whatever the dialog did.
    UIUtil::ShowFlightEventDialog(nullptr, 1, 2, [] {});
    EXPECT_TRUE(clock().Pause()) << "the result dialog holds the clock too";
    UIUtil::CloseFlightEventDialog();
    EXPECT_FALSE(clock().Pause());
}

TEST_F(UIUtilTest, OfflineOfferIsRefusedSilentlyDuringTheGuide) {
    auto& guide = *App::Game()->NewbieGuideMgr();
    GuideDetailConf row;
    // The guide counts as running here with both a step list and an active block set; the
    // assertion below makes sure of that before the refusal is tested.
    guide.CurrentNewbieGuideList = std::make_shared<NewbieGuideMgr::Steps>();
    guide.ActiveNewbieGuide = std::make_shared<NewbieGuideBlock>(guide, row);
    ASSERT_TRUE(guide.IsDoingGuide());
    engine::LogCapture log;
    UIUtil::ShowOfflineBenefitsDialog("Welcome", "10 min", 300, "Get", "x3", nullptr, nullptr);
    EXPECT_TRUE(OpenDialogs().empty());
    // A refusal because of the guide must not log the message about only one dialog at a time, and
    // it must leave the kind free to be shown later.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "同时只能有一个对话框显示"));
    EXPECT_TRUE(UIUtil::CanShowOfflineBenefitsDialog());
    guide.ActiveNewbieGuide = nullptr;
    guide.CurrentNewbieGuideList = nullptr;
    UIUtil::ShowOfflineBenefitsDialog("Welcome", "10 min", 300, "Get", "x3", nullptr, nullptr);
    EXPECT_EQ(DialogText("offlineBenefitsDlg"), "[333333]10 min[-]");
    EXPECT_EQ(DialogText("offlineBenefitsDlg", "bg/coin"), "300");
}

// The two queries are separate rules, not opposites. The settings screen blocks clicks without
// being a dialog, while the networking overlay is neither a dialog nor a block. Of the offers
// listed, only the offline one counts as a dialog.
TEST_F(UIUtilTest, IsAnyDialogAndCanResponseClick) {
    for (int id : {GUIFrameID::SettingsUIFrame, GUIFrameID::MapFrame, GUIFrameID::MainUIFrame}) Gui().RegisterFrame(id);
    struct Case {
        const char* what;
        std::function<void()> make;
        bool anyDialog, canClick;
    };
    const Case cases[] = {
        {"nothing", [] {}, false, true},
        {"a common dialog", [] { UIUtil::ShowCommonDialog("hi", nullptr); }, true, false},
        {"a common dialog still loading", [] { UIUtil::duringCmnDlgWrapper = true; }, true, false},
        {"a clear-fatigue offer", [] { UIUtil::ShowAdv2RecoverFatigue("Rest", "Go", "No", nullptr, nullptr); }, false,
         true},
        {"a diamonds offer", [] { UIUtil::ShowAdv2ManaDialog("D", "d", "Go", "No", nullptr, nullptr); }, false, true},
        {"an offline offer", [] { UIUtil::ShowOfflineBenefitsDialog("W", "m", 1, "a", "b", nullptr, nullptr); }, true,
         false},
        {"the networking overlay", [] { UIUtil::ShowNetWorking("sys_networking"); }, false, true},
        {"the settings screen", [this] { Gui().Active(GUIFrameID::SettingsUIFrame); }, false, false},
        {"the world map", [this] { Gui().Active(GUIFrameID::MapFrame); }, false, true},
        {"the main screen's special group",
         [this] {
             Gui().Active(GUIFrameID::MainUIFrame);
             MainUIFrame::bShowSpecialGroup = true;
         },
         false, false},
    };
    for (const auto& c : cases) {
        // The queries run right after the request with no update between, so a screen that has
        // only been asked for must already count.
        c.make();
        EXPECT_EQ(UIUtil::IsAnyDialog(), c.anyDialog) << c.what;
        EXPECT_EQ(UIUtil::CanResponseClick(), c.canClick) << c.what;
        // This also has to clear the loading flag that one row sets by hand; otherwise the rows
        // after it would still report a dialog.
        UITestUtil::ResetUI();
        Gui().Update();  // the requested openings take effect, then everything closes
        Gui().DeActiveAll();
        Gui().Update();
        // A static flag that outlives the screen, so it is put back by hand for the next row.
        MainUIFrame::bShowSpecialGroup = false;
    }
}

// The overlay is not counted per request: two shows need just one close. The text also stays that
// of the first request, since the second is dropped whole.
TEST_F(UIUtilTest, NetworkingOverlayIsOneForAllRequestsAndACloseCanOvertakeItsLoad) {
    UIUtil::ShowNetWorking("sys_networking");
    UIUtil::ShowNetWorking("sys_getVersion");  // a second request: dropped, the text stays
    EXPECT_EQ(UITestUtil::CountUnderRoot("networking(Clone)"), 1);
    EXPECT_EQ(UIUtil::networkingGo->Find("bg/msg")->GetComponent<engine::UILabel>()->text(),
              StringResMgr::Current().GetMutiText("sys_networking"));
    UIUtil::CloseNetWorking();  // the first reply closes it although the second is under way
    EXPECT_FALSE(UITestUtil::NetworkingShown());
    UIUtil::CloseNetWorking();  // nothing shown: no effect
    EXPECT_FALSE(UITestUtil::NetworkingShown());
}

// Templates that take frames to load: a close during the load wins, and so does a show after it.
TEST_F(UIUtilTest, ACloseDuringTheOverlaysLoadMeansItIsNeverSeen) {
    // With a load of three frames, the show, the close and the second show below all happen before
    // the template arrives.
    engine::AssetCatalogue::Current().SetLatencyFrames(3);
    UIUtil::ShowNetWorking("sys_networking");
    UIUtil::CloseNetWorking();
    UIUtil::ShowNetWorking("sys_networking");
    // The close could not act on an overlay that did not exist yet, so it left this flag for the
    // load to find. The second show, made while the load is still running, does not take the flag
    // back.
    EXPECT_TRUE(UIUtil::needCloseInDuring);
    // Six frames outlast the three-frame load, and checking after each one would catch an overlay
    // that appears only briefly.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        EXPECT_FALSE(UITestUtil::NetworkingShown()) << i;
    }
    // Both flags must be down again once the load has ended, or later shows would be dropped or
    // closed at once.
    EXPECT_FALSE(UIUtil::duringShowNetWorking);
    EXPECT_FALSE(UIUtil::needCloseInDuring);
}

TEST_F(CommonDialogWrapperTest, CommonDialogWrapperSizesItsBackgroundByTheMessageLength) {
    // The shipped window keeps its size; a template with a "dialogBg" follows the message.
    Add("UI/commonDlg", R"({"name": "commonDlg", "components": [{"type": "CommonDialogWrapper"}],
        "children": [{"name": "bg", "children": [
            {"name": "dialogBg", "components": [{"type": "UISprite", "props": {"size": [600, 300]}}]},
            {"name": "msg", "components": [{"type": "UILabel", "props": {"fontSize": 30}}]},
            {"name": "btnConfirm", "components": [{"type": "UIWidget", "props": {"size": [200, 80]}}, {"type": "BoxCollider"},
                {"type": "UIButton", "props": {"onClick": {"call": {"target": "", "op": "OnConfirm"}}}}]}]}]})");
    // The heights step at 100 and 300 characters: 99 gives 250, 100 to 299 give 500, and 300 gives
    // 700. The template starts at 300, a value no row expects, so a background that was never
    // resized fails every row.
    struct Case {
        std::string message;
        int32_t height;
    };
    const Case cases[] = {
        {std::string(99, 'a'), 250},
        {std::string(100, 'a'), 500},
        {std::string(299, 'a'), 500},
        {std::string(300, 'a'), 700},
        {[] {
             // Each of these characters takes three bytes in UTF-8, so the string has 99
             // characters but 297 bytes. Counting bytes would put it in the 500 band instead of
             // 250.
             std::string s;
             for (int i = 0; i < 99; ++i) s += "航";
             return s;
         }(),
         250},  // counted in characters, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.size());
        UIUtil::ShowCommonDialog(c.message, nullptr);
        auto* v = dynamic_cast<CommonDialogWrapper*>(UITestUtil::Dialog("commonDlg"));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->dialogBg->height(), c.height);
        // The template asks for 30, so 20 shows that the wrapper sets the font size itself.
        EXPECT_EQ(v->lb_Message->fontSize, 20);
        Confirm("commonDlg");
        Frames(20);
    }
}

// A price of 0 switches off its label instead of showing "0", and each currency is judged by
// itself: with 0 coins and 25 diamonds only the diamond label remains.
TEST_F(CommonDialogWrapperTest, CommonDialogWrapperHidesACostOfNothing) {
    UIUtil::ShowCostDialog("Buy?", "Shop", 0, 25, "Buy", "No", nullptr, nullptr);
    auto* v = dynamic_cast<CommonDialogWrapper*>(UITestUtil::Dialog("commonCostDlg"));
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->lb_coin->gameObject()->activeSelf());
    EXPECT_TRUE(v->lb_mana->gameObject()->activeSelf());
    EXPECT_EQ(v->lb_mana->text(), "25");
}
