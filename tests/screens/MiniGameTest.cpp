// The board's small games played through their buttons: the lottery wheel and
// the escape game, their rules and prizes.
#include "support/WorldMapTestApp.h"

#include "screens/map/EscapeGameFrame.h"
#include "screens/map/EscapeGameWrapper.h"
#include "screens/map/LotteryFrame.h"
#include "screens/map/LotteryWrapper.h"
#include "model/ModelContext.h"
#include "online/AdsMgr.h"

#include <set>

namespace {

class MiniGameTest : public WorldMapTestApp {
protected:
    void SetUp() override {
        WorldMapTestApp::SetUp();
        AdsMgr::Create();
    }
    void TearDown() override {
        AdsMgr::Destroy();
        WorldMapTestApp::TearDown();
    }
    void Open(int id) {
        Gui().Active(id);
        Pump(4);
        ASSERT_TRUE(Gui().GetFrame(id)->IsActive());
    }
    // Lets closing dialogs and screens finish, then clears what the UI still shows.
    void Settle() {
        PumpSeconds(1.0f);
        UITestUtil::ResetUI();
    }
    // One spin through the start button, until the prize is granted or offered for doubling.
    void Spin() {
        Tap("lotteryGameUI(Clone)/btn_start");
        PumpSeconds(LotteryWrapper::kSpinSeconds + LotteryWrapper::kShineSeconds + 0.2f);
    }
};

using LotteryTest = MiniGameTest;
using EscapeGameTest = MiniGameTest;

TEST_F(LotteryTest, EveryFifthSpinIsGuaranteedByCompanyLevel) {
    // prizes so far, company level -> sectors the spin may stop on
    const struct {
        int totalTimes, level;
        std::set<int> sectors;
    } cases[] = {{0, 1, {2, 3}}, {5, 3, {2, 3}}, {0, 4, {0, 4}}, {10, 6, {0, 4}}};
    for (const auto& c : cases) {
        for (int seed = 0; seed < 4; ++seed) {
            engine::Random::Shared().Seed(seed);
            user->viewUser->lotteryTotalTimes = c.totalTimes;
            Company().currentLevel = c.level;
            Open(GUIFrameID::LotteryFrame);
            Spin();
            LotteryFrame* f = LotteryFrame::Instance;
            EXPECT_TRUE(c.sectors.count(f->lotteryRewardIdx)) << c.totalTimes << "/" << c.level << ": " << f->lotteryRewardIdx;
            if (UIUtil::IsShowDoubleGetDialogVisible()) UITestUtil::Cancel("doubleGetDlg");
            Pump(1);
            EXPECT_TRUE(f->bResult);
            EXPECT_EQ(user->viewUser->lotteryTotalTimes, 1) << "the guaranteed spin restarts the count";
            Gui().DeActive(GUIFrameID::LotteryFrame);
            Settle();
        }
    }
}

TEST_F(LotteryTest, MoneyAndEnergyAreGrantedAtOnceTheOthersOfferDoubling) {
    std::set<int> seen;
    for (int seed = 0; seed < 40 && seen.size() < 8; ++seed) {
        engine::Random::Shared().Seed(seed);
        user->viewUser->lotteryTotalTimes = 1;  // a drawn spin
        Open(GUIFrameID::LotteryFrame);
        LotteryFrame* f = LotteryFrame::Instance;
        const int energy = Company().energy;
        const int64_t cash = Company().Cash();
        const int mana = user->viewUser->mana;
        Spin();
        const int sector = f->lotteryRewardIdx;
        seen.insert(sector);
        const auto reward = f->lotteryRewards[sector];
        const bool offered = reward.rewardType == 3 || reward.rewardType == 4 || reward.rewardType == 5 || reward.rewardType == 8;
        EXPECT_EQ(UIUtil::IsShowDoubleGetDialogVisible(), offered) << sector;
        EXPECT_EQ(f->bResult, !offered) << sector;
        if (offered) UITestUtil::Cancel("doubleGetDlg");
        EXPECT_EQ(user->viewUser->lotteryTotalTimes, 2) << sector;
        if (reward.rewardType == 7) EXPECT_EQ(Company().energy, energy + 20) << "no cap at the maximum";
        if (reward.rewardType == 2) EXPECT_EQ(Company().Cash(), cash + reward.rewardCount);
        if (reward.rewardType == 3) EXPECT_EQ(user->viewUser->mana, mana + 10);
        // The wheel stops on the sector after two turns, and the screen closes a second after the prize.
        auto* view = f->Root()->GetComponent<LotteryWrapper>();
        EXPECT_FLOAT_EQ(view->endAngle, static_cast<float>(sector * 45 + 720));
        PumpSeconds(1.2f);
        EXPECT_FALSE(f->IsActive());
        Settle();
    }
    EXPECT_GE(seen.size(), 4u);
}

// A doubling advert that cannot be shown still leaves the single prize.
TEST_F(LotteryTest, AFailedDoublingAdvertFallsBackToTheSinglePrize) {
    user->viewUser->lotteryTotalTimes = 0;
    Company().currentLevel = 5;  // a train book of either kind
    Open(GUIFrameID::LotteryFrame);
    const int books = Company().trainBook1Count + Company().trainBook2Count;
    Spin();
    ASSERT_TRUE(UIUtil::IsShowDoubleGetDialogVisible());
    UITestUtil::Confirm("doubleGetDlg");
    Pump(2);
    EXPECT_TRUE(LotteryFrame::Instance->bResult);
    EXPECT_EQ(Company().trainBook1Count + Company().trainBook2Count, books + 1);
    EXPECT_EQ(user->viewUser->lotteryTotalTimes, 1);
    // The advert's own grant, had it come late, gives nothing more.
    LotteryFrame::GetLotteryReward(2);
    EXPECT_EQ(Company().trainBook1Count + Company().trainBook2Count, books + 1);
}

TEST_F(EscapeGameTest, StoppingInsideTheZoneEscapesOutsideItCostsTheFineOnceIntoDebt) {
    // where the car stops relative to the zone -> success
    const struct {
        const char* where;
        float offset;  // from the zone's centre, in halves of its width
        bool success;
    } cases[] = {{"centre", 0.0f, true}, {"inside the edge", 0.9f, true}, {"on the edge", 1.0f, false}, {"outside", 1.5f, false}};
    for (const auto& c : cases) {
        Company().SetCash(10);
        Company().debt = 0;
        Company().currentLevel = 3;
        Settle();
        Open(GUIFrameID::EscapeGameFrame);
        EscapeGameFrame* f = EscapeGameFrame::Instance;
        auto* view = f->Root()->GetComponent<EscapeGameWrapper>();
        EXPECT_EQ(f->Difficulty(), 0);
        EXPECT_EQ(view->moveSpeed, 400.0f);
        EXPECT_EQ(view->safeAreaRange, 80);
        Tap("escapeGameUI(Clone)/btn_go");
        EXPECT_EQ(f->Status(), 1);
        PumpSeconds(0.1f);
        EXPECT_GT(view->carGo->transform()->localPosition().x, static_cast<float>(view->carXMin));
        Tap("escapeGameUI(Clone)/btn_go");
        EXPECT_EQ(f->Status(), 2);
        EXPECT_TRUE(f->bChecking);
        const float x = static_cast<float>(view->safeAreaPos) + c.offset * static_cast<float>(view->safeAreaRange) / 2.0f;
        view->carGo->transform()->SetLocalPosition({x, 0.0f, 0.0f});
        Tap("escapeGameUI(Clone)/btn_go");  // ignored while judged
        EXPECT_EQ(f->Status(), 2);
        PumpSeconds(1.0f);
        EXPECT_EQ(f->Status(), 3) << c.where;
        EXPECT_EQ(f->bSuccess, c.success) << c.where;
        const int32_t fine = user->CalcCardGameReward(1);
        // The fine is due at the failed end however the game is then closed.
        PumpSeconds(1.2f);
        EXPECT_FALSE(f->IsActive()) << c.where;
        const bool fineToast = Toasted(ModelContext::Format(Text("loseMoney"), {std::to_string(fine)})) == 1;
        if (c.success) {
            EXPECT_EQ(Company().Cash(), 10) << c.where;
            EXPECT_EQ(f->fineTaken, 0);
        } else {
            ASSERT_GT(fine, 10);
            EXPECT_EQ(f->fineTaken, fine);
            EXPECT_EQ(Company().Cash(), 0) << c.where;
            EXPECT_EQ(Company().debt, fine - 10) << c.where;
            EXPECT_TRUE(fineToast);
        }
    }
}

}  // namespace
