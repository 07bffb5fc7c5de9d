#include "screens/MainScreenFixture.h"

#include "gui/guide/NewbieGuidePassType.h"

#include "engine/ui/UILabel.h"

namespace {
const char* const kAccelerate = "mainUI(Clone)/rightGroup/mf_accelerateBtn";
}

// A guide comes first, then the offline income, then the sign-in.
TEST_F(MainScreenTest, MainUIFrameOpensItsFirstDialogByCompanyLevel) {
    struct Case {
        const char* name;
        int level;
        bool guide, pendingOffline, signInWaits;
        const char* expected;  // "guide", "offline", "signIn" or "none"
    };
    for (const Case& c : std::vector<Case>{
             {"a running guide holds back the offline income", 3, true, true, true, "guide"},
             {"offline income before the sign-in", 3, false, true, true, "offline"},
             {"sign-in at level 3", 3, false, false, true, "signIn"},
             {"no sign-in below level 3", 2, false, false, true, "none"},
         }) {
        SCOPED_TRACE(c.name);
        Company().currentLevel = c.level;
        User().signInRewards.Clear();
        if (c.signInWaits) {
            auto s = std::make_shared<DataSysUser::SignInRewardItemStatus>();
            s->bAvaiable = true;
            User().signInRewards.push_back(s);
        }
        Guide().bEnable = c.guide;
        if (c.guide) {
            Guide().InitNBG(90040, {Row(90040, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
            Guide().ActiveGuides(90040);
            Pump();
        }
        BuildState::bPendingShowOfflineBenefits = c.pendingOffline;
        OpenAirport();
        const std::string got = Guide().IsDoingGuide()    ? "guide"
            : UITestUtil::CountOpen("offlineBenefitsDlg") ? "offline"
            : IsOpen(GUIFrameID::SignInRewardFrame)       ? "signIn"
                                                          : "none";
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(BuildState::bPendingShowOfflineBenefits, c.pendingOffline && c.guide)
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
        for (auto* v : UITestUtil::OpenDialogViews()) v->CloseNow();
        Gui().DeActive(GUIFrameID::SignInRewardFrame);
        Gui().DeActive(GUIFrameID::MainUIFrame);
        Pump(2);
    }
}

TEST_F(MainScreenTest, MainUIFrameHoldingAccelerateRunsTimeFourFoldUntilReleased) {
    OpenAirport();
    Player().accelerationPowerLeft = 36.0f;
    engine::GameObject* btn = At(kAccelerate);
    ASSERT_NE(btn, nullptr);
    const auto point = engine::UICamera::ScreenPointOf(btn);
    ASSERT_TRUE(point);
    engine::UICamera::Press(*point);
    Pump(2);
    EXPECT_EQ(TheClock().TimeScale(), 4);
    EXPECT_TRUE(At("ResbarPanel(Clone)/TopArea/ResBar/timeAccelerationEffect")->activeSelf())
        << "the bar shows fast time";
    engine::UICamera::Release(*point);
    Pump(2);
    EXPECT_EQ(TheClock().TimeScale(), 1);
    EXPECT_FALSE(At("ResbarPanel(Clone)/TopArea/ResBar/timeAccelerationEffect")->activeSelf());
    EXPECT_FALSE(At("mainUI(Clone)/adv4PowerGroup")->activeSelf()) << "power left: no advert offer";
}

TEST_F(MainScreenTest, MainUIFrameReleaseWithNoPowerLeftOffersTheRecoverAdvert) {
    OpenAirport();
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

TEST_F(MainScreenTest, MainUIFrameAccelerationIsIgnoredDuringAGuide) {
    OpenAirport();
    Guide().bEnable = true;
    Guide().InitNBG(90041, {Row(90041, NewbieGuidePassType::NBG_PassType_ClickOnUI, "btnA")});
    Guide().ActiveGuides(90041);
    Pump();
    Gui().GUIMsgMgr()->SendMsg("HoldAcceleration");
    Pump();
    EXPECT_EQ(TheClock().TimeScale(), 1);
}

TEST_F(MainScreenTest, MainUIFrameShopButtonOpensTheShopAndItsCloseComesBack) {
    OpenAirport();
    TapAt("mainUI(Clone)/leftBtnGroup/mf_shopBtn");
    EXPECT_TRUE(IsOpen(GUIFrameID::ShopUIFrame));
    EXPECT_FALSE(IsOpen(GUIFrameID::MainUIFrame));
    TapAt("shopUI(Clone)/btn_close");
    EXPECT_FALSE(IsOpen(GUIFrameID::ShopUIFrame));
    EXPECT_TRUE(IsOpen(GUIFrameID::MainUIFrame));
}
