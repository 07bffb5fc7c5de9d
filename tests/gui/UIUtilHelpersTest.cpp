// The text, time, colour and sprite helpers, the tween helpers and the reward flight.
#include "UIServicesFixture.h"

#include "app/GameStateID.h"
#include "assets/StringResMgr.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/TweenScale.h"

#include <string>
#include <vector>

TEST_F(UIUtilTest, NumberAndTimeTexts) {
    // Holding both sides as strings lets helpers with different arguments share one table.
    struct S {
        std::string got, want;
    };
    // The rows sit on the edges of each format. GetTimeStringV2 pads the seconds but not the
    // minutes and has no hours, so 3600 gives 60:00, while SecToStr drops the fraction and adds
    // hours when needed. Negative times give NA. GetObjName pads to two digits and leaves the
    // number out at 100. Passenger indices above 100 take the f sprites with 100 subtracted, so
    // 112 becomes 12.
    const S cases[] = {
        {UIUtil::Num2Time(9), "09"},
        {UIUtil::Num2Time(10), "10"},
        {UIUtil::Num2Time(0), "00"},
        {UIUtil::GetTimeString(0, 0), "00:00"},
        {UIUtil::GetTimeString(23, 59), "23:59"},
        {UIUtil::GetTimeString(9, 5), "09:05"},
        {UIUtil::GetTimeStringV2(0), "0"},
        {UIUtil::GetTimeStringV2(59), "59"},
        {UIUtil::GetTimeStringV2(60), "1:00"},
        {UIUtil::GetTimeStringV2(125), "2:05"},
        {UIUtil::GetTimeStringV2(69), "1:09"},
        {UIUtil::GetTimeStringV2(70), "1:10"},
        {UIUtil::GetTimeStringV2(3599), "59:59"},
        {UIUtil::GetTimeStringV2(3600), "60:00"},
        {UIUtil::SecToStr(59.9f), "59"},
        {UIUtil::SecToStr(61.0f), "01:01"},
        {UIUtil::SecToStr(3661.0f), "01:01:01"},
        {UIUtil::SecToStr(-1.0f), "NA"},
        {UIUtil::SecToTimeStr(0.5f), ""},
        {UIUtil::SecToTimeStr(-2.0f), "NA"},
        {UIUtil::GetFlightName("AB", 0), "AB000"},
        {UIUtil::GetFlightName("AB", 7), "AB007"},
        {UIUtil::GetFlightName("AB", 42), "AB042"},
        {UIUtil::GetFlightName("AB", 123), "AB123"},
        {UIUtil::GetObjName("G", 3), "G03"},
        {UIUtil::GetObjName("G", 12), "G12"},
        {UIUtil::GetObjName("G", 100), "G"},
        {UIUtil::GetIdxName(4), "04"},
        {UIUtil::GetServiceTimeString(8, 18), "8 AM ~ 18 PM"},
        {UIUtil::GetReviewPassengerSpriteName(101), "passenger_f_01"},
        {UIUtil::GetReviewPassengerSpriteName(40), "passenger_m_40"},
        {UIUtil::GetReviewPassengerSpriteName(5), "passenger_m_05"},
        {UIUtil::GetReviewPassengerSpriteName(112), "passenger_f_12"},
        {UIUtil::GetTitleString(1), "chef"},
        {UIUtil::GetTitleString(3), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    // Kept out of the table because the unit word comes from the string resources: the expected
    // text is 1 followed by whatever mf_hour holds.
    EXPECT_EQ(UIUtil::SecToTimeStr(3600.0f), std::string("1").append(StringResMgr::Current().GetMutiText("mf_hour")));
}

TEST_F(UIUtilTest, LevelsColoursAndRewardSprites) {
    // The level is the charm divided by ten, cut toward zero and held at 5: 59 gives 5, 60 would
    // give 6 but stays at 5, and -15 gives -1 and not -2. The first element names the pair type,
    // which the bare braces after it take on.
    for (auto [charm, level] : {std::pair{59, 5}, {60, 5}, {9, 0}, {-15, -1}, {35, 3}})
        EXPECT_EQ(UIUtil::GetCharmLevel(charm), level) << charm;
    // The special flag picks the pack sprite for money and diamonds. Types without a sprite, such
    // as 2 and 11 here, give an empty name.
    for (auto [type, special, name] : {std::tuple{0, false, "money"},
                                       {0, true, "moneyPack"},
                                       {1, false, "diamond"},
                                       {3, true, "diamondPack"},
                                       {2, false, ""},
                                       {7, false, "dice"},
                                       {1002, false, "commersialTicket"},
                                       {1102, true, "commersial2Lottery"},
                                       {11, false, ""}})
        EXPECT_EQ(UIUtil::GetRewardSpriteName(type, special), name) << type;
    // Levels just outside 1 to 5 fall back to the grey code. The codes are compared as text, so
    // the case of the hex digits counts.
    for (auto [level, code] : {std::pair{1, "[369820]"}, {5, "[C52534]"}, {0, "[3a3a3a]"}, {6, "[3a3a3a]"}})
        EXPECT_EQ(UIUtil::GetAttributeLevelColor(level), code) << level;
    // Qualities 2 and 3 share a colour, and the unknown 9 gets that of quality 0.
    for (auto [q, code] :
         {std::pair{0, "[44aa44]"}, {1, "[0044aa]"}, {2, "[aa11aa]"}, {3, "[aa11aa]"}, {9, "[44aa44]"}})
        EXPECT_EQ(UIUtil::GetPeopleQuailityColor(q), code) << q;
    EXPECT_EQ(UIUtil::GetRarenessColor(2), engine::Color(88 / 255.0f, 196 / 255.0f, 146 / 255.0f, 1.0f));
    EXPECT_EQ(UIUtil::GetRarenessColor(0), engine::Color::White());
    EXPECT_EQ(UIUtil::FoodAtlasKey(999999), "Atlas/food");  // no design row
    // The index is drawn at random, so many draws are checked. The two ranges match the split in
    // GetReviewPassengerSpriteName: 1 to 40 for the m sprites, 101 to 140 for the f ones.
    for (int i = 0; i < 200; ++i) {
        const int p = UIUtil::GetReviewPassengerIdx();
        EXPECT_TRUE((p >= 1 && p <= 40) || (p >= 101 && p <= 140)) << p;
    }
}

TEST_F(UIUtilTest, AKeyedScaleTweenThenAPlainOneRunsThePlainCurveAgain) {
    engine::GameObject* go = engine::GameObject::Create("popup", UITestUtil::UIRootObject());
    int done = 0;
    // Scales from 1.0 to 0.8 in one second, with an extra key that puts the curve at 1.0 by time
    // 0.1. There the scale is 1.0 + (0.8 - 1.0) * 1.0 = 0.8.
    UIUtil::DoTweenScale(go, 1.0f, 0.8f, 1.0f, 0.1f, 1.0f, [&] { ++done; });
    auto* t = go->GetComponent<engine::TweenScale>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->animationCurve.length(), 3);
    t->Sample(0.1f, false);
    EXPECT_NEAR(go->transform()->localScale().x, 0.8f, 1e-4f);  // the key reaches the end at a tenth
    // The same component is reused, so the curve must be put back to two keys. Halfway the scale
    // is then 1.0 - 0.2 * 0.5 = 0.9; with the old key left in, it would not follow the plain
    // curve.
    UIUtil::DoTweenScale(go, 1.0f, 0.8f, 1.0f, [&] { ++done; });
    EXPECT_EQ(t->animationCurve.length(), 2);
    t->Sample(0.5f, false);
    EXPECT_NEAR(go->transform()->localScale().x, 0.9f, 1e-3f);
    // 70 frames are about 1.17 s, enough for the one-second tween to end and call back.
    Frames(70);
    EXPECT_EQ(done, 1);  // the first callback was dropped by the second tween
}

TEST_F(UIUtilTest, RewardIconsFlyToTheResourceBarWithinTheirTime) {
    EnterState(GameStateID::ST_BUILDING);
    engine::GameObject* at = UITestUtil::UIRootObject();
    // The flight finds its destination by this chain of names, down to the coin icon.
    for (const char* n : {"ResbarPanel(Clone)", "TopArea", "ResBar", "bar_bg", "bg", "coinGroup", "icon"})
        at = engine::GameObject::Create(n, at);
    at->transform()->SetLocalPosition(engine::Vector3(-200.0f, 900.0f, 0.0f));
    struct Case {
        int type, count, icons;
    };
    // One icon flies for each unit up to a limit of 20, so 500 gives 20 and 3 gives 3. A count of
    // 0 or the unknown type 42 launches nothing.
    for (const auto& c : {Case{1, 500, 20}, Case{1, 3, 3}, Case{1, 0, 0}, Case{2, 3, 0} /* no diamond icon on screen */,
                          Case{42, 5, 0}}) {
        UIUtil::ShowGetRewardVfx(c.type, c.count);
        // Counted before a frame has run: the icons are created inside the call itself.
        EXPECT_EQ(UITestUtil::CountUnderRoot("fx_fly_", false), c.icons) << c.type << " " << c.count;
        // 102 frames reach 1.7 s, and the 21 further down bring the total to 123, or 2.05 s. The
        // root is then empty of icons for the next case.
        Frames(static_cast<int>(1.7f * 60));
        EXPECT_EQ(UITestUtil::CountUnderRoot("fx_fly_", false), c.icons) << "none arrives before 1.75 s";
        Frames(static_cast<int>(0.35f * 60));
        EXPECT_EQ(UITestUtil::CountUnderRoot("fx_fly_", false), 0) << "all arrived and vanished by 2 s";
    }
    // Outside the airport and the world map nothing flies.
    EnterState(GameStateID::ST_LOGIN);
    // The test has left the coin icon in place, so it is the game state that stops these five
    // icons.
    UIUtil::ShowGetRewardVfx(1, 5);
    EXPECT_EQ(UITestUtil::CountUnderRoot("fx_fly_", false), 0);
}

TEST_F(UIUtilTest, APendingFlightPlaysOnce) {
    EXPECT_FALSE(UIUtil::bPendingPlayRewardVfx);
    // Nothing is pending yet, so this call has to pass without effect. The later one finds the
    // stored flight and clears the flag, which is what keeps it from playing twice.
    UIUtil::PlayPendingRewardVfx();
    UIUtil::PendingPlayRewardVfx(1, 2, engine::Vector3(0.0f));
    UIUtil::PlayPendingRewardVfx();
    EXPECT_FALSE(UIUtil::bPendingPlayRewardVfx);
}

class ClockPauseTest : public UIServicesTest {};

TEST_F(ClockPauseTest, APauseHeldByAnyOwnerKeepsTheClockAndItsTweensStill) {
    float v = 0.0f;
    // The tween reads and writes v through references, so v has to live as long as the tween does.
    engine::TweenManager::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    Frames(30);
    const float half = v;
    EXPECT_GT(half, 0.3f);
    clock().Pause(true, "guide");
    clock().Pause(true, "dialog");
    Frames(60);
    EXPECT_FLOAT_EQ(v, half);
    clock().Pause(false, "dialog");  // the guide still holds its pause
    // Without arguments Pause reports whether some owner still holds the clock; with a flag it
    // takes or releases the pause of the named owner.
    EXPECT_TRUE(clock().Pause());
    Frames(60);
    EXPECT_FLOAT_EQ(v, half);
    clock().Pause(false, "guide");
    EXPECT_FALSE(clock().Pause());
    // Only running frames count: 30 before the pauses and 40 now make 70, past the tween's 60. The
    // 120 paused ones add nothing.
    Frames(40);
    EXPECT_FLOAT_EQ(v, 1.0f);
    // The unnamed pause is an owner like the others.
    clock().Pause(true);
    clock().Pause(true, "network");
    clock().Pause(false);
    // Releasing the unnamed pause leaves the one held by network, so the clock stays still until
    // that is released too.
    EXPECT_TRUE(clock().Pause());
    clock().Pause(false, "network");
    EXPECT_FALSE(clock().Pause());
}
