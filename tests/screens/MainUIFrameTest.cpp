/*
 * Drives the main airport screen through its real widgets and checks what opens, what the clock
 * does and which toasts appear. Each test sets the shared player, company and guide state through
 * the fixture, brings the screen up with OpenAirport, then taps a path or sends a message and
 * pumps frames before it looks at the result. The table-driven tests run several cases on one
 * fixture, so each case has to undo what it opened before the next begins. Frames that a tap leads
 * to, where a test builds them itself, are built ahead of that tap.
 */
#include "screens/MainScreenFixture.h"

#include "assets/StringResMgr.h"
#include "gui/guide/NewbieGuidePassType.h"
#include "scene/LevelInfo.h"
#include "scene/LevelInfoHost.h"
#include "scene/MovingChar.h"
#include "scene/PathFindingMotor.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/SignInRewardItemStatus.h"
#include "screens/activity/TaskFrame.h"
#include "screens/main/IAPShopFrame.h"
#include "screens/operations/FoodFrame.h"
#include "screens/operations/LevelPreviewFrame.h"
#include "screens/operations/StaffFrame.h"
#include "screens/operations/ReviewFrame.h"
#include "screens/routes/AirPortFrame.h"
#include "screens/routes/RouteDetailFrame.h"
#include "screens/routes/RouteFrame.h"

#include "engine/ui/UILabel.h"

namespace {
const char* const kAccelerate = "mainUI(Clone)/rightGroup/mf_accelerateBtn";
}

// A guide comes first, then the offline income, then the sign-in.
TEST_F(MainScreenTest, MainUIFrameOpensItsFirstDialogByCompanyLevel) {
    // One start-up situation: the three flags say what is competing to be shown, and expected
    // names the winner.
    struct Case {
        const char* name;
        int level;
        bool guide, pendingOffline, signInWaits;
        const char* expected;  // "guide", "offline", "signIn" or "none"
    };
    // Each row drops the winner of the row before it. The first has all three waiting and the
    // guide wins; without the guide the offline income wins; without that the sign-in does. The
    // last repeats the third at level 2, so the level alone turns "signIn" into "none".
    for (const Case& c : std::vector<Case>{
             {"a running guide holds back the offline income", 3, true, true, true, "guide"},
             {"offline income before the sign-in", 3, false, true, true, "offline"},
             {"sign-in at level 3", 3, false, false, true, "signIn"},
             {"no sign-in below level 3", 2, false, false, true, "none"},
         }) {
        SCOPED_TRACE(c.name);
        Company().currentLevel = c.level;
        // The rewards outlive a case, so they are emptied first; otherwise the next row would
        // start with two of them.
        Fields().signInRewards.Clear();
        if (c.signInWaits) {
            auto s = std::make_shared<SignInRewardItemStatus>();
            s->bAvaiable = true;
            Fields().signInRewards.push_back(s);
        }
        // Written for every row, not only when true, so the first row's guide does not stay
        // enabled for the others.
        Guide().bEnable = c.guide;
        if (c.guide) {
            Guide().InitNBG(90040, {Row(90040, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
            Guide().ActiveGuides(90040);
            Pump();
        }
        // Set before the screen opens, because opening it is what shows the dialog and consumes
        // the flag.
        BuildState::bPendingShowOfflineBenefits(c.pendingOffline);
        OpenAirport();
        // Asked in order of priority, so a dialog open underneath a guide would still read as
        // "guide". The flag check below covers that case.
        const std::string got = Guide().IsDoingGuide()    ? "guide"
            : UITestUtil::CountOpen("offlineBenefitsDlg") ? "offline"
            : IsOpen(GUIFrameID::SignInRewardFrame)       ? "signIn"
                                                          : "none";
        EXPECT_EQ(got, c.expected);
        // Row one expects true && true, so the income is still pending behind the guide. Row two
        // expects true && false, so showing the dialog has cleared it.
        EXPECT_EQ(BuildState::bPendingShowOfflineBenefits(), c.pendingOffline && c.guide)
            << "the flag is consumed once shown";
        if (got == "offline") {
            // The sign-in waits behind the offline income and opens when its dialog closes.
            EXPECT_FALSE(IsOpen(GUIFrameID::SignInRewardFrame));
            UITestUtil::Confirm("offlineBenefitsDlg");
            Pump(2);
            EXPECT_EQ(IsOpen(GUIFrameID::SignInRewardFrame), c.signInWaits);
        }
        // Back to a closed airport for the next case.
        if (Guide().IsDoingGuide()) Guide().FinishCurrentGuide();
        // A dialog or frame left open would be counted as the next case's answer. The main screen
        // is closed too, so that the next OpenAirport opens it afresh.
        for (auto* v : UITestUtil::OpenDialogViews()) v->CloseNow();
        Gui().DeActive(GUIFrameID::SignInRewardFrame);
        Gui().DeActive(GUIFrameID::MainUIFrame);
        Pump(2);
    }
}

// Walkers of the airport take the clock's speed at once, each at its own pace.
TEST_F(MainScreenTest, MainUIFrameHoldingAccelerateRunsTimeFourFoldUntilReleased) {
    auto* host = engine::GameObject::Create("LevelInfo")->AddComponent<LevelInfoHost>();
    std::vector<PathFindingMotor*> walkers;
    // Three different paces show that the modifier survives the change of clock: at scale 4 the
    // 0.6 walker must run at 2.4 times its default speed, and at 0.6 times again after the
    // release. One speed written to all of them would fail.
    for (float modifier : {1.0f, 0.6f, 1.3f}) {
        auto* go = engine::GameObject::Create("walker");
        auto* motor = go->AddComponent<PathFindingMotor>();
        motor->speedModifier = modifier;
        host->Info()->allPassengers.emplace_back(go->AddComponent<MovingChar>());
        walkers.push_back(motor);
    }
    // Reads the motors' speed field directly, so a walker that would only pick up the new scale on
    // its next path fails here.
    auto expectSpeeds = [&](float scale, const char* when) {
        for (auto* m : walkers)
            EXPECT_FLOAT_EQ(m->speed, scale * m->defaultSpeed * m->speedModifier)
                << when << ", modifier " << m->speedModifier;
    };
    OpenAirport();
    // Full power, so the release at the end happens with power left and must not bring up the
    // advert offer.
    Player().accelerationPowerLeft = 36.0f;
    engine::GameObject* btn = At(kAccelerate);
    ASSERT_NE(btn, nullptr);
    // The point is kept so that press and release land on the same spot. They are sent separately,
    // not as a tap, to leave frames in between during which the button is held.
    const auto point = engine::UICamera::ScreenPointOf(btn);
    ASSERT_TRUE(point);
    engine::UICamera::Press(*point);
    Pump(2);
    EXPECT_EQ(TheClock().TimeScale(), 4);
    expectSpeeds(4.0f, "held");
    EXPECT_TRUE(At("ResbarPanel(Clone)/TopArea/ResBar/timeAccelerationEffect")->activeSelf())
        << "the bar shows fast time";
    engine::UICamera::Release(*point);
    Pump(2);
    EXPECT_EQ(TheClock().TimeScale(), 1);
    expectSpeeds(1.0f, "released");
    EXPECT_FALSE(At("ResbarPanel(Clone)/TopArea/ResBar/timeAccelerationEffect")->activeSelf());
    EXPECT_FALSE(At("mainUI(Clone)/adv4PowerGroup")->activeSelf()) << "power left: no advert offer";
}

// Sends the hold and release messages by name instead of pressing the button, which separates the
// clock's reaction from the input handling.
TEST_F(MainScreenTest, MainUIFrameReleaseWithNoPowerLeftOffersTheRecoverAdvert) {
    OpenAirport();
    // Zero before the hold begins: the scale must still reach 4, and only the release looks at the
    // power and shows the offer.
    Player().accelerationPowerLeft = 0.0f;
    Gui().GUIMsgMgr()->SendMsg("HoldAcceleration");
    Pump();
    EXPECT_EQ(TheClock().TimeScale(), 4) << "holding does not look at the power";
    // The power service sends the release when the power is gone.
    Gui().GUIMsgMgr()->SendMsg("ReleaseAcceleration");
    Pump();
    EXPECT_EQ(TheClock().TimeScale(), 1);
    EXPECT_TRUE(At("mainUI(Clone)/adv4PowerGroup")->activeSelf());
    TapAt("mainUI(Clone)/adv4PowerGroup/btn_close");
    EXPECT_FALSE(At("mainUI(Clone)/adv4PowerGroup")->activeSelf());
}

// A tap on the accelerate button offers the recover-power advert when less than 30 % of the
// 36 units of power is left.
TEST_F(MainScreenTest, MainUIFrameAccelerateTapOffersTheRecoverAdvertBelowThirtyPercent) {
    OpenAirport();
    // The limit is 0.3 * 36 = 10.8, so 11 offers nothing and 10 does. The 36 after the 10 checks
    // that an earlier offer does not stick, and 9.5 that it can come again.
    const std::pair<float, bool> cases[] = {{11.0f, false}, {10.0f, true}, {36.0f, false}, {9.5f, true}};
    for (const auto& [power, offered] : cases) {
        SCOPED_TRACE(power);
        Player().accelerationPowerLeft = power;
        TapAt("mainUI(Clone)/rightGroup/mf_accelerateBtn");
        EXPECT_EQ(At("mainUI(Clone)/adv4PowerGroup")->activeSelf(), offered);
        // Closed only where it was opened. Left up, it would make the following 36 case read as
        // offered.
        if (offered) TapAt("mainUI(Clone)/adv4PowerGroup/btn_close");
    }
}

// The same message raises the scale to 4 when no guide runs, so a scale of 1 here comes from the
// guide.
TEST_F(MainScreenTest, MainUIFrameAccelerationIsIgnoredDuringAGuide) {
    OpenAirport();
    Guide().bEnable = true;
    // The single step waits for a click on btnA, which nothing taps, so the guide is still running
    // when the hold message arrives.
    Guide().InitNBG(90041, {Row(90041, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
    Guide().ActiveGuides(90041);
    Pump();
    Gui().GUIMsgMgr()->SendMsg("HoldAcceleration");
    Pump();
    EXPECT_EQ(TheClock().TimeScale(), 1);
}

// This shop takes the main screen's place and gives it back on closing, unlike the purchase shop,
// which opens over it.
TEST_F(MainScreenTest, MainUIFrameShopButtonOpensTheShopAndItsCloseComesBack) {
    OpenAirport();
    TapAt("mainUI(Clone)/leftBtnGroup/mf_shopBtn");
    EXPECT_TRUE(IsOpen(GUIFrameID::ShopUIFrame));
    EXPECT_FALSE(IsOpen(GUIFrameID::MainUIFrame));
    TapAt("shopUI(Clone)/btn_close");
    EXPECT_FALSE(IsOpen(GUIFrameID::ShopUIFrame));
    EXPECT_TRUE(IsOpen(GUIFrameID::MainUIFrame));
}

// The route button puts the route list in the main screen's place.
TEST_F(MainScreenTest, MainUIFrameRouteButtonOpensTheRouteListInItsPlace) {
    auto list = GUIFrameFact::BuildFrame<RouteFrame>(GUIFrameID::RouteFrame);
    // Built although it must stay closed, so that the last check is about a frame that could have
    // opened.
    auto detail = GUIFrameFact::BuildFrame<RouteDetailFrame>(GUIFrameID::RouteDetailFrame);
    Pump(2);
    OpenAirport();
    TapAt("mainUI(Clone)/mf_routeBtn");
    EXPECT_TRUE(IsOpen(GUIFrameID::RouteFrame));
    EXPECT_FALSE(IsOpen(GUIFrameID::MainUIFrame));
    EXPECT_FALSE(IsOpen(GUIFrameID::RouteDetailFrame)) << "the list's own answer waits for a row";
}

// The store button opens the purchase shop over the main screen: the diamond packs in one grid,
// the packs not yet owned in the other; a pack's button buys it, the close button closes.
TEST_F(MainScreenTest, MainUIFrameStoreButtonOpensThePurchaseShopWithTheCatalogue) {
    auto shop = GUIFrameFact::BuildFrame<IAPShopFrame>(GUIFrameID::IAPShopFrame);
    Pump(2);
    OpenAirport();
    // The button's caption reads in the player's language, not as its text key.
    auto* caption = At("mainUI(Clone)/iapShopBtnGo/Label")->GetComponent<engine::UILabel>();
    // A lookup that finds no text could hand back the key, and then both sides would match. The
    // second check rules that out.
    EXPECT_EQ(caption->text(), StringResMgr::Current().GetMutiText("iapShop"));
    EXPECT_NE(caption->text(), "iapShop");
    TapAt("mainUI(Clone)/iapShopBtnGo");
    ASSERT_TRUE(IsOpen(GUIFrameID::IAPShopFrame));
    EXPECT_TRUE(IsOpen(GUIFrameID::MainUIFrame));
    size_t diamonds = 0, packs = 0;
    // The conditional picks the counter to raise, so each item is counted once. Every item that is
    // not diamonds counts as a pack, while the grid leaves out owned ones, so the two agree only
    // for a player who owns none.
    for (const auto& p : App::Game()->PurchaseMgr()->items) (p->bOnlyDiamond ? diamonds : packs) += 1;
    engine::GameObject* small = At("IAPShopUI(Clone)/diamondPanel/item4DiamondOnlyGrid");
    engine::GameObject* big = At("IAPShopUI(Clone)/itemPanel/itemGrid");
    ASSERT_TRUE(small && big);
    EXPECT_EQ(static_cast<size_t>(small->childCount()), diamonds);
    EXPECT_EQ(static_cast<size_t>(big->childCount()), packs);
    // Pins the number itself, since two empty sides would also pass the comparison with the grid.
    EXPECT_EQ(diamonds, 6u);
    // The order list may be null before the first purchase, which counts as zero orders.
    const auto orders = Player().iapOrders.IsNull() ? 0u : Player().iapOrders.Count();
    engine::UICamera::TapObject(small->GetChild(0));
    Pump(3);
    ASSERT_FALSE(Player().iapOrders.IsNull());
    // Must hold before the next line, which uses the old count as the index of the new order: with
    // none before, the count is 1 and the index 0.
    ASSERT_EQ(Player().iapOrders.Count(), orders + 1) << "one order, for the first diamond pack";
    EXPECT_EQ(Player().iapOrders[orders]->productId.str(), "diamondpacka_001");
    TapAt("IAPShopUI(Clone)/btn_close");
    EXPECT_FALSE(IsOpen(GUIFrameID::IAPShopFrame));
}

// The main screen's chapters played through as a player plays them, on the shipped guide table
// and templates: a tap on the talk for each line, a tap on each widget the guide points at, and
// the chapter is done with the main screen back; the help money comes with its dialog.
TEST_F(MainScreenTest, MainScreenChaptersPassByTapsOnTheirWidgets) {
    // A chapter's id and the company level it is played at.
    struct Case {
        int32_t gid, level;
    };
    const Case cases[] = {{51001, 2}, {51002, 1}, {51003, 1}, {51004, 3}, {51005, 2},
                          {51006, 1}, {51008, 2}, {51009, 1}, {52005, 3}, {52046, 2}};
    // Loaded before the new game and the loop, which takes the ids to mark as done from this
    // table.
    App::Game()->GDHolder()->InitGameConfigWithLocalData();  // every guide of the table
    testplayer::CreateNewGame(User());
    // The screens the chapters may lead to are built up front; the end of each round closes the
    // same six.
    auto b1 = GUIFrameFact::BuildFrame<RouteFrame>(GUIFrameID::RouteFrame);
    auto b2 = GUIFrameFact::BuildFrame<RouteDetailFrame>(GUIFrameID::RouteDetailFrame);
    auto b3 = GUIFrameFact::BuildFrame<LevelPreviewFrame>(GUIFrameID::LevelPreviewFrame);
    auto b4 = GUIFrameFact::BuildFrame<ReviewFrame>(GUIFrameID::ReviewFrame);
    auto b5 = GUIFrameFact::BuildFrame<TaskFrame>(GUIFrameID::TaskFrame);
    auto b6 = GUIFrameFact::BuildFrame<AirPortFrame>(GUIFrameID::AirPortFrame);
    Pump(2);
    Guide().bEnable = true;
    Player().NBGStatusDic.Ensure();
    Player().bReview = true;  // opened at level 3
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gid);
        Company().currentLevel = c.level;
        // The chapters that would follow this one wait: only this one is played.
        for (int32_t id : Guide().GuideIds()) Player().NBGStatusDic[id] = id != c.gid;
        OpenAirport();
        // Read after the screen is up and before the chapter starts, so the later difference is
        // the chapter's own money.
        const int64_t cash = Company().cash;
        // Added only if the company has no such route yet, so it is never doubled.
        if (c.gid == 51009 && !Lookup().GetRoute(20002)) {  // both routes flying
            auto second = PBRoute::New();
            second->type = 20002;
            Company().allRoutes.push_back(second);
        }
        Guide().ActiveGuides(c.gid);
        // The loop below runs only while this chapter is current, so a chapter that did not start
        // would end it without a single tap.
        ASSERT_EQ(Guide().CurrentNewbieGuideGid, c.gid);
        std::vector<std::string> tapped;
        // Idle passes count towards the 600 as well as taps. A chapter that gets stuck therefore
        // ends in the failed check below, with its step index, and not in an endless loop.
        for (int guard = 0; guard < 600 && Guide().CurrentNewbieGuideGid == c.gid; ++guard) {
            const NewbieGuideBlock* step = Guide().ActiveNewbieGuide.get();
            // Between steps there may be no step, its target may not be ready or the guide's frame
            // may be closed. Such a pass only lets a frame go by and looks again.
            if (!step || !step->bTargetTmDone || !IsOpen(GUIFrameID::NBGuideFrame)) {
                Pump();
                continue;
            }
            // A line of talk takes a tap anywhere, so the mask is tapped. It is not recorded,
            // which keeps tapped to the widgets alone.
            if (step->PassType == NewbieGuidePassType::NBG_PassType_ClickAnywhere_Exclusive) {
                engine::UICamera::TapPath("UI Root/NBGuideUI(Clone)/BgMask");
            } else {
                // The target is looked up as a path first; if that finds nothing, it is searched
                // for by name below the UI root.
                engine::GameObject* target = At(step->mArrow.mNameTarget);
                if (!target) target = UITestUtil::UIRootObject()->FindInChildren(step->mArrow.mNameTarget);
                ASSERT_TRUE(target) << step->mArrow.mNameTarget;
                tapped.push_back(step->mArrow.mNameTarget);
                engine::UICamera::TapObject(target);
            }
            // Gives the guide time to move on, so the next pass does not tap the step just
            // answered.
            Pump(3);
            Wait(0.5f);
        }
        EXPECT_TRUE(Guide().IsGuideDone(c.gid)) << "stuck at step " << Guide().ActiveIndex;
        // Only 52046 may pass without a widget; for the others an empty list means the arrows were
        // never followed.
        EXPECT_FALSE(tapped.empty() && c.gid != 52046) << "a chapter of talk alone";
        // Leaves no chapter current and nothing of it on screen, even if it got stuck, so the next
        // one starts from the same state.
        Guide().FinishCurrentGuide();
        Guide().HideCurrentGuides();
        Guide().CurrentNewbieGuideGid = 0;
        Pump(60);
        EXPECT_TRUE(IsOpen(GUIFrameID::MainUIFrame));
        // The one chapter that pays: with 1000 in cash before it, 6000 is expected after, with the
        // dialog still open.
        if (c.gid == 52046) {
            EXPECT_EQ(Company().cash, cash + 5000);
            EXPECT_TRUE(UITestUtil::CommonDialogOpen());
        }
        for (auto* v : UITestUtil::OpenDialogViews()) v->CloseNow();
        for (int id : {GUIFrameID::RouteDetailFrame, GUIFrameID::RouteFrame, GUIFrameID::LevelPreviewFrame,
                       GUIFrameID::ReviewFrame, GUIFrameID::TaskFrame, GUIFrameID::AirPortFrame})
            if (IsOpen(id)) Gui().DeActive(id);
        Pump(60);
    }
    Guide().bEnable = false;
}

// A guided new game at level 1: the build list, food, staff and review buttons are locked. A tap on
// a locked one toasts the function's name in brackets and the level it opens at, and opens nothing;
// once the company reaches the levels that open them, each tap opens its screen.
TEST_F(MainScreenTest, LockedMainScreenFunctionsToastTheirLevelAndOpenNothing) {
    App::Game()->GDHolder()->InitGameConfigWithLocalData();
    // Enabled before the game is created; the assertion that follows confirms the new game came
    // out guided.
    Guide().bEnable = true;
    testplayer::CreateNewGame(User());
    ASSERT_TRUE(Player().bGuideEnabled);
    // The guide's chapters are done, so none covers the buttons.
    Player().NBGStatusDic.Ensure();
    for (int32_t id : Guide().GuideIds()) Player().NBGStatusDic[id] = true;
    auto b1 = GUIFrameFact::BuildFrame<AirPortFrame>(GUIFrameID::AirPortFrame);
    auto b2 = GUIFrameFact::BuildFrame<FoodFrame>(GUIFrameID::FoodFrame);
    auto b3 = GUIFrameFact::BuildFrame<StaffFrame>(GUIFrameID::StaffFrame);
    auto b4 = GUIFrameFact::BuildFrame<ReviewFrame>(GUIFrameID::ReviewFrame);
    Pump(2);
    // The function number builds the text key, so 12 reads unlockFunc12. The frame is the screen
    // the button opens once unlocked.
    struct Case {
        const char* button;
        int32_t function;
        const char* opensAt;  // the unlock table's level
        int frame;
    };
    const Case cases[] = {
        {"mainUI(Clone)/btnGroup/mf_airportBtn", 12, "2", GUIFrameID::AirPortFrame},
        {"mainUI(Clone)/mf_foodBtn", 13, "2", GUIFrameID::FoodFrame},
        {"mainUI(Clone)/mf_staffBtn", 14, "2", GUIFrameID::StaffFrame},
        {"mainUI(Clone)/mf_reviewBtn", 15, "3", GUIFrameID::ReviewFrame},
    };
    // Lists every active frame in build order, so comparing before and after catches any screen
    // that opens, not just the button's own.
    const auto openFrames = [&] {
        std::vector<int> open;
        for (int id : Gui().BuildOrder())
            if (Gui().IsActive(id)) open.push_back(id);
        return open;
    };
    const auto text = [&](const std::string& key) { return strings->GetMutiText(key); };
    ASSERT_EQ(Company().Level(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OpenAirport();
        // Clears the toast of the previous button. The count is still compared with a baseline, so
        // a toast that lingers does no harm.
        UIUtil::KillToast();
        Pump(2);
        const std::vector<int> before = openFrames();
        const std::size_t toastsBefore = UITestUtil::Toasts().size();
        // Asserted so that a missing toast cannot be put down to a tap that never arrived.
        ASSERT_TRUE(TapAt(c.button)) << "the button takes the tap";
        const std::vector<std::string> toasts = UITestUtil::Toasts();
        ASSERT_EQ(toasts.size(), toastsBefore + 1) << "one toast";
        const std::string unlockName = text("unlockFunc" + std::to_string(c.function));
        // Without this, a missing name would put the raw key on both sides of the next comparison
        // and pass.
        ASSERT_NE(unlockName, "unlockFunc" + std::to_string(c.function)) << "the name is a text of its own";
        // The first row expects the name of function 12 in brackets, then the needLevel text
        // filled with "2" and "1".
        EXPECT_EQ(toasts.back(), "【" + unlockName + "】" + ModelContext::Format(text("needLevel"), {c.opensAt, "1"}));
        EXPECT_EQ(openFrames(), before) << "nothing opens";
    }
    // Level 3 is the highest in the table, so all four open at once. It is written straight to the
    // field, and the unlocks are checked again afterwards.
    Company().currentLevel = 3;
    User().CheckGameFunctionalities();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OpenAirport();
        const std::size_t toastsBefore = UITestUtil::Toasts().size();
        TapAt(c.button);
        EXPECT_TRUE(IsOpen(c.frame)) << "the unlocked function opens its screen";
        // At most, not equal: an older toast may fade in the meantime and lower the count, but a
        // new one must not raise it.
        EXPECT_LE(UITestUtil::Toasts().size(), toastsBefore) << "and says nothing";
        // Closed before the next round, so that each button is tried from the main screen alone.
        Gui().DeActive(c.frame);
        Pump(60);
    }
}
