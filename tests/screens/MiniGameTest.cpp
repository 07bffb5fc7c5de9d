// The board's small games played through their buttons: the lottery wheel,
// the escape game, the promotion, the cards and the bargain reels, their rules
// and prizes.
#include "support/MiniGameTestApp.h"
#include "support/ScreenRecorder.h"

#include "design/GameConfig.h"
#include "design/RouteConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/DataSysUser.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/BargainFrame.h"
#include "screens/map/BargainFrameWrapper.h"
#include "screens/map/CardGameFrame.h"
#include "screens/map/CardGameWrapper.h"
#include "screens/map/EscapeGameFrame.h"
#include "screens/map/EscapeGameWrapper.h"
#include "screens/map/LotteryFrame.h"
#include "screens/map/LotteryWrapper.h"
#include "screens/map/PromotionGameFrame.h"
#include "screens/map/PromotionGameWrapper.h"
#include "screens/map/cardGameItem.h"
#include "assets/SoundControl.h"
#include "model/ModelContext.h"
#include "screens/operations/StaffFrame.h"
#include "gui/guide/NewbieGuideMgr.h"

#include "online/AdsMgr.h"

#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// Plays each small game as a player would: a screen is opened by its frame id, its buttons are
// tapped by path, and time is pumped until the animation has run its course. Results are then read
// from the frame's instance and wrapper and from the company and user data that the prize or fine
// changes. Where a game draws at random, several tests seed the shared generator before opening
// the screen, which makes a run repeatable. Tests that play several rounds reset the counters and
// clear the UI in between, because screens, toasts and balances outlast a round.
class MiniGameTest : public MiniGameTestApp {
protected:
    // The frames pumped after activation let the screen build itself before a test reaches for its
    // wrapper. A failed assertion here leaves only this helper, and the calling test runs on.
    void Open(int id) {
        Gui().Active(id);
        Pump(4);
        ASSERT_TRUE(Gui().GetFrame(id)->IsActive());
    }
    // The city detail screen of the first route, as its marker opens it.
    void OpenFirstCity() {
        // Goes through the map and a marker's message instead of activating the frame directly,
        // because that path also selects the route that the promotion later acts on.
        EnterMap();
        auto msg = std::make_shared<QuickParamMsg>("ClickMarkMsg");
        msg->_int = App::Game()->GDHolder()->GetRouteConfig(20001)->endCity;
        MsgSender::Send(msg);
        Pump(4);
        ASSERT_TRUE(CityDetailFrame::Instance->IsActive());
        ASSERT_EQ(CityDetailFrame::Instance->selectedCityRoute, user->GetRoute(20001));
    }
    // Lets closing dialogs and screens finish, then clears what the UI still shows.
    void Settle() {
        PumpSeconds(1.0f);
        UITestUtil::ResetUI();
    }
    // One spin through the start button, until the prize is granted or offered for doubling.
    void Spin() {
        Tap("lotteryGameUI(Clone)/btn_start");
        // Covers the turning and the shining of the sector, with 0.2 seconds to spare. The screen
        // closes about a second after a prize granted at once, so the frame is still open when
        // this returns.
        PumpSeconds(LotteryWrapper::kSpinSeconds + LotteryWrapper::kShineSeconds + 0.2f);
    }
};

using LotteryTest = MiniGameTest;
using EscapeGameTest = MiniGameTest;
using PromotionGameTest = MiniGameTest;

using BargainTest = MiniGameTest;

// Opens the card game before each test and keeps pointers to its frame and view, neither of which
// the fixture owns. The helpers address cards by index from 0 to 11, both in the view's list and
// in the object names.
class CardGameTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        Open(GUIFrameID::CardGameFrame);
        // Read only after the screen is open, since the wrapper is looked up on the frame's root
        // in the next line.
        f = CardGameFrame::Instance;
        view = f->Root()->GetComponent<CardGameWrapper>();
    }
    cardGameItem* Card(int i) { return view->cardList[static_cast<size_t>(i)].Get(); }
    void TapCard(int i) {
        char name[8];
        // Two digits, as in the object names: 3 gives card03 and 11 gives card11. Either takes six
        // characters and the terminator, which fit the eight bytes.
        std::snprintf(name, sizeof name, "card%02d", i);
        Tap(std::string("cardGameUI(Clone)/cards/") + name);
    }
    // The cards in pairs of equal pictures, or (with `mismatched`) in pairs of different ones.
    std::vector<std::pair<int, int>> Attempts(bool mismatched) {
        // Pairs the cards greedily from the left, using each card at most once. Equal pairs always
        // come to six. With different pictures the last two cards may turn out equal and stay
        // unpaired, which leaves five pairs.
        std::vector<std::pair<int, int>> out;
        std::vector<bool> used(12, false);
        for (int a = 0; a < 12; ++a) {
            if (used[a]) continue;
            // Starts behind the first card, because the cards before it are already used or found
            // no partner. The comparison accepts equal pictures when mismatched is false and
            // different ones when it is true.
            for (int b = a + 1; b < 12; ++b)
                if (!used[b] && (Card(a)->Data() == Card(b)->Data()) != mismatched) {
                    used[a] = used[b] = true;
                    out.emplace_back(a, b);
                    break;
                }
        }
        return out;
    }
    CardGameFrame* f = nullptr;
    CardGameWrapper* view = nullptr;
};

// A count of prizes that is a multiple of five makes the next spin a guaranteed one. Levels 1 and
// 3 stop on sector 2 or 3, levels 4 and 6 on sector 0 or 4, so the rule changes between level 3
// and 4.
TEST_F(LotteryTest, EveryFifthSpinIsGuaranteedByCompanyLevel) {
    // prizes so far, company level -> sectors the spin may stop on
    const struct {
        int totalTimes, level;
        std::set<int> sectors;
    } cases[] = {{0, 1, {2, 3}}, {5, 3, {2, 3}}, {0, 4, {0, 4}}, {10, 6, {0, 4}}};
    for (const auto& c : cases) {
        // Four seeds for each case, since one draw could land in the allowed set by luck.
        for (int seed = 0; seed < 4; ++seed) {
            engine::Random::Shared().Seed(seed);
            // The count and the level are set before the screen opens, and again for each seed,
            // because the spin changes the count.
            user->viewUser->lotteryTotalTimes = c.totalTimes;
            Company().currentLevel = c.level;
            Open(GUIFrameID::LotteryFrame);
            Spin();
            LotteryFrame* f = LotteryFrame::Instance;
            EXPECT_TRUE(c.sectors.count(f->lotteryRewardIdx))
                << c.totalTimes << "/" << c.level << ": " << f->lotteryRewardIdx;
            // A guaranteed prize may come with the doubling offer, and then the spin has no result
            // until that is answered. Declining takes the single prize.
            if (UIUtil::IsShowDoubleGetDialogVisible()) UITestUtil::Cancel("doubleGetDlg");
            Pump(1);
            EXPECT_TRUE(f->bResult);
            // From 0, 5 or 10 the count comes out as 1, so it starts over instead of running on to
            // 6 or 11.
            EXPECT_EQ(user->viewUser->lotteryTotalTimes, 1) << "the guaranteed spin restarts the count";
            Gui().DeActive(GUIFrameID::LotteryFrame);
            Settle();
        }
    }
}

TEST_F(LotteryTest, MoneyAndEnergyAreGrantedAtOnceTheOthersOfferDoubling) {
    std::set<int> seen;
    // Seeds are tried until all eight sectors have come up or 40 are used. The last check asks for
    // at least four sectors, so the test doesn't depend on the generator reaching each one.
    for (int seed = 0; seed < 40 && seen.size() < 8; ++seed) {
        engine::Random::Shared().Seed(seed);
        // One is not a multiple of five, so the sector is drawn freely and the count goes on to 2
        // instead of starting over.
        user->viewUser->lotteryTotalTimes = 1;  // a drawn spin
        Open(GUIFrameID::LotteryFrame);
        LotteryFrame* f = LotteryFrame::Instance;
        // The balances are noted before the spin, because money and energy are already granted
        // when it returns.
        const int energy = Company().energy;
        const int64_t cash = Company().Cash();
        const int mana = user->viewUser->mana;
        Spin();
        const int sector = f->lotteryRewardIdx;
        seen.insert(sector);
        const auto reward = f->lotteryRewards[sector];
        const bool offered =
            reward.rewardType == 3 || reward.rewardType == 4 || reward.rewardType == 5 || reward.rewardType == 8;
        EXPECT_EQ(UIUtil::IsShowDoubleGetDialogVisible(), offered) << sector;
        // With an offer open the spin is still undecided; without one the prize is already
        // granted.
        EXPECT_EQ(f->bResult, !offered) << sector;
        if (offered) UITestUtil::Cancel("doubleGetDlg");
        EXPECT_EQ(user->viewUser->lotteryTotalTimes, 2) << sector;
        if (reward.rewardType == 7) { EXPECT_EQ(Company().energy, energy + 20) << "no cap at the maximum"; }
        if (reward.rewardType == 2) { EXPECT_EQ(Company().Cash(), cash + reward.rewardCount); }
        // This prize comes with an offer, so the amount arrives through the refusal above and must
        // be the single one.
        if (reward.rewardType == 3) { EXPECT_EQ(user->viewUser->mana, mana + 10); }
        // The wheel stops on the sector after two turns, and the screen closes a second after the prize.
        auto* view = f->Root()->GetComponent<LotteryWrapper>();
        // A sector spans 45 degrees and the two full turns add 720. Sector 3 ends at 135 + 720 =
        // 855.
        EXPECT_FLOAT_EQ(view->endAngle, static_cast<float>(sector * 45 + 720));
        PumpSeconds(1.2f);
        EXPECT_FALSE(f->IsActive());
        Settle();
    }
    EXPECT_GE(seen.size(), 4u);
}

TEST_F(LotteryTest, TheWheelTurnsOntoItsSectorWithinTheSpin) {
    engine::Random::Shared().Seed(3);
    Open(GUIFrameID::LotteryFrame);
    LotteryFrame* f = LotteryFrame::Instance;
    auto* view = f->Root()->GetComponent<LotteryWrapper>();
    ASSERT_TRUE(view->tr_lottery_bg);
    engine::Transform* wheel = view->wheel->transform();
    Tap("lotteryGameUI(Clone)/btn_start");
    PumpSeconds(LotteryWrapper::kSpinSeconds / 2.0f);
    // An angle from the middle of the spin is kept to compare with the stop. A wheel that jumped
    // to its sector at once would pass the final check but not this one.
    const float halfway = wheel->localEulerAngles().z;
    PumpSeconds(LotteryWrapper::kSpinSeconds / 2.0f + 0.1f);
    // Full turns drop out of the comparison: 855 for sector 3 becomes 135. The wheel's own angle
    // is brought into the same range, with 360 added first in case it is negative.
    const float stop = std::fmod(static_cast<float>(f->lotteryRewardIdx * 45 + 720), 360.0f);
    EXPECT_NEAR(std::fmod(wheel->localEulerAngles().z + 360.0f, 360.0f), stop, 0.01f);
    EXPECT_GT(std::fabs(halfway - stop), 0.5f) << "the wheel turns over the spin, not at once";
}

TEST_F(LotteryTest, EachSectorShowsItsPrizeAndTheStopSectorLightsUnderThePointer) {
    engine::Random::Shared().Seed(5);
    Open(GUIFrameID::LotteryFrame);
    LotteryFrame* f = LotteryFrame::Instance;
    auto* view = f->Root()->GetComponent<LotteryWrapper>();
    ASSERT_EQ(view->lotteryItems.size(), 8u);
    // reward type -> the sector's picture
    const std::map<int, std::string> pictures = {{2, "moneyPack"},  {3, "diamondPack"}, {4, "trainbook1"},
                                                 {5, "trainbook2"}, {7, "dice"},        {8, "remote"}};
    for (size_t k = 0; k < 8; ++k) {
        const auto& r = f->lotteryRewards[k];
        EXPECT_EQ(view->lotteryItems[k]->spriteName, pictures.at(r.rewardType)) << k;
        EXPECT_EQ(view->lotteryLabels[k]->text(), std::to_string(r.rewardCount)) << k;
    }
    ASSERT_TRUE(view->tr_lottery_shine);
    auto* shine = view->tr_lottery_shine->gameObject()->GetComponent<engine::UIWidget>();
    EXPECT_FLOAT_EQ(shine->alpha(), 0.0f) << "dark until the wheel stops";
    Tap("lotteryGameUI(Clone)/btn_start");
    // Stops in the middle of the shine, when the light must be visible. At its start or end it
    // could be dark.
    PumpSeconds(LotteryWrapper::kSpinSeconds + LotteryWrapper::kShineSeconds / 2.0f);
    EXPECT_GT(shine->alpha(), 0.0f);
    // The prize's sector has come round to the pointer at the top of the wheel.
    const engine::Vector3 centre = view->wheel->transform()->position();
    const engine::Vector3 at =
        view->wheel->Find("sector" + std::to_string(f->lotteryRewardIdx))->transform()->position();
    // Near the same x as the centre and above it means the sector is at the top. This catches a
    // wheel that turns to the right angle but in the wrong direction.
    EXPECT_NEAR(at.x, centre.x, 1.0f);
    EXPECT_GT(at.y, centre.y);
}

// A doubling advert that cannot be shown still leaves the single prize.
TEST_F(LotteryTest, AFailedDoublingAdvertFallsBackToTheSinglePrize) {
    // A count of 0 makes this a guaranteed spin, and at level 5 its prize is a train book. Both
    // kinds offer doubling, so the dialog is sure to open whatever is drawn.
    user->viewUser->lotteryTotalTimes = 0;
    Company().currentLevel = 5;  // a train book of either kind
    Open(GUIFrameID::LotteryFrame);
    // Either kind may be drawn, so the two stocks are added and the prize shows as one more in the
    // sum.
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

// Plays four rounds with the car put at a chosen distance from the centre of the zone. With a
// width of 80 the edge is 40 away: 0.9 means 36 and escapes, while 1.0 means 40 and already fails.
TEST_F(EscapeGameTest, StoppingInsideTheZoneEscapesOutsideItCostsTheFineOnceIntoDebt) {
    // where the car stops relative to the zone -> success
    const struct {
        const char* where;
        float offset;  // from the zone's centre, in halves of its width
        bool success;
    } cases[] = {{"centre", 0.0f, true},
                 {"inside the edge", 0.9f, true},
                 {"on the edge", 1.0f, false},
                 {"outside", 1.5f, false}};
    for (const auto& c : cases) {
        // The balance is kept below the fine, so that a failed round must run into debt. The debt
        // is cleared as well, since the failed round before leaves some behind.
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
        // The same button starts the car, and the next press stops it.
        Tap("escapeGameUI(Clone)/btn_go");
        EXPECT_EQ(f->Status(), 1);
        PumpSeconds(0.1f);
        EXPECT_GT(view->carGo->transform()->localPosition().x, static_cast<float>(view->carXMin));
        Tap("escapeGameUI(Clone)/btn_go");
        EXPECT_EQ(f->Status(), 2);
        EXPECT_TRUE(f->bChecking);
        const float x =
            static_cast<float>(view->safeAreaPos) + c.offset * static_cast<float>(view->safeAreaRange) / 2.0f;
        // The car is moved after the stop, while the round is still being judged. This works
        // because the outcome is taken from the car's position during the wait below, not at the
        // press, and it makes the result independent of frame timing.
        view->carGo->transform()->SetLocalPosition({x, 0.0f, 0.0f});
        Tap("escapeGameUI(Clone)/btn_go");  // ignored while judged
        EXPECT_EQ(f->Status(), 2);
        PumpSeconds(1.0f);
        EXPECT_EQ(f->Status(), 3) << c.where;
        EXPECT_EQ(f->bSuccess, c.success) << c.where;
        // The fine is what the card game's formula gives for 1, so a change to that formula
        // changes this penalty too.
        const int32_t fine = user->CalcCardGameReward(1);
        // The fine is due at the failed end however the game is then closed.
        PumpSeconds(1.2f);
        EXPECT_FALSE(f->IsActive()) << c.where;
        // Looked up for both outcomes, but only a failed round requires the toast.
        const bool fineToast = Toasted(ModelContext::Format(Text("loseMoney"), {std::to_string(fine)})) == 1;
        if (c.success) {
            EXPECT_EQ(Company().Cash(), 10) << c.where;
            EXPECT_EQ(f->fineTaken, 0);
        } else {
            // The debt check means something only if the fine exceeds the cash. A fine of 50 would
            // take the 10 in hand, leave no cash and add a debt of 40.
            ASSERT_GT(fine, 10);
            EXPECT_EQ(f->fineTaken, fine);
            EXPECT_EQ(Company().Cash(), 0) << c.where;
            EXPECT_EQ(Company().debt, fine - 10) << c.where;
            EXPECT_TRUE(fineToast);
        }
    }
}

// The price is an even number, twice a draw from half the minute's income, rounded up, to just
// below the whole. With an income of 7 the draw is 4, 5 or 6 and the price 8, 10 or 12.
TEST_F(PromotionGameTest, ThePriceIsTwiceADrawBetweenHalfAndAllOfAMinutesIncome) {
    const int32_t m = user->OfflineIncome4RealTimeMinute();
    ASSERT_GT(m, 2);
    std::set<int32_t> prices;
    for (int seed = 0; seed < 12; ++seed) {
        engine::Random::Shared().Seed(seed);
        Open(GUIFrameID::PromotionGameFrame);
        const int32_t cost = PromotionGameFrame::Instance->cost;
        // Prices are collected over twelve seeds, and more than one must occur. A fixed price
        // inside the range would pass the other checks.
        prices.insert(cost);
        EXPECT_EQ(cost % 2, 0);
        EXPECT_GE(cost, 2 * ((m + 1) / 2));
        EXPECT_LT(cost, 2 * m);
        auto* view = PromotionGameFrame::Instance->Root()->GetComponent<PromotionGameWrapper>();
        EXPECT_EQ(view->lb_cost->text(), std::to_string(cost));
        EXPECT_EQ(view->lb_passengerCount->text(), "3");
        Tap("promotionGameUI(Clone)/btn_close");
        EXPECT_FALSE(PromotionGameFrame::Instance->IsActive());
        Settle();
    }
    EXPECT_GT(prices.size(), 1u);
}

// Runs a refused and a paid promotion on the same route. The refused one comes first and must
// leave the route and the money as they were, so that the paid one starts from a clean state.
TEST_F(PromotionGameTest, PaidPromotionMakesTheSelectedRouteHotFromToday) {
    OpenFirstCity();
    auto route = CityDetailFrame::Instance->selectedCityRoute;
    // cash against the price -> promoted
    const struct {
        const char* what;
        bool enough;
    } cases[] = {{"short of cash", false}, {"cash enough", true}};
    for (const auto& c : cases) {
        // Status 1 does not count as hot, so heat seen later comes from the promotion. The start
        // day is put five days back to show that the promotion writes today's date.
        route->hotnessStatus = 1;
        route->hotnessStartDay = ModelContext::WorldDay() - 5;
        Open(GUIFrameID::PromotionGameFrame);
        const int32_t cost = PromotionGameFrame::Instance->cost;
        // The price is drawn when the screen opens, so the cash can only be set now. One coin
        // short tests the limit of the refusal, and 7 above the price must leave exactly 7.
        Company().SetCash(c.enough ? cost + 7 : cost - 1);
        auto* view = PromotionGameFrame::Instance->Root()->GetComponent<PromotionGameWrapper>();
        const int saves = SaveLoadMgr::SaveUserDataCount();
        Tap("promotionGameUI(Clone)/startBtn");
        if (!c.enough) {
            EXPECT_EQ(Toasted(Text("sys_hint_notEnoughCoin")), 1) << c.what;
            EXPECT_EQ(Company().Cash(), cost - 1) << c.what;
            EXPECT_TRUE(view->startBtn->activeSelf()) << "the screen stays ready";
            EXPECT_FALSE(view->bInProgress);
            // The money offer that comes with the refusal is declined.
            for (const auto& d : UITestUtil::OpenDialogs()) UITestUtil::Cancel(d);
            Pump(30);
            EXPECT_TRUE(UITestUtil::OpenDialogs().empty());
            Tap("promotionGameUI(Clone)/btn_close");
            EXPECT_FALSE(PromotionGameFrame::Instance->IsActive());
            EXPECT_FALSE(route->IsHot());
            Pump(30);
            continue;
        }
        // The money goes at the start, while the route becomes hot only when the bar is full.
        EXPECT_EQ(Company().Cash(), 7) << c.what;
        EXPECT_TRUE(view->bInProgress);
        EXPECT_FALSE(view->startBtn->activeSelf());
        EXPECT_TRUE(view->progressGroup->activeSelf());
        PumpSeconds(1.0f);
        // The bar takes two seconds, so one second fills half of it. The next wait brings the
        // total to 2.1, just past the end.
        EXPECT_NEAR(view->pbar->value(), 0.5f, 0.05f);
        EXPECT_FALSE(route->IsHot()) << "hot only once the bar is full";
        PumpSeconds(1.1f);
        EXPECT_TRUE(route->IsHot());
        EXPECT_EQ(route->hotnessStartDay, ModelContext::WorldDay());
        EXPECT_EQ(route->hotnessDuration, GameConfig::promotionHotnessDuration);
        EXPECT_EQ(route->hotnessCount, GameConfig::promotionHotnessCount);
        // A finished promotion must be saved. The count was taken before the start, so any save
        // from the press onwards satisfies this.
        EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
        EXPECT_TRUE(UIUtil::IsNewRouteDoneDialogVisible());
        EXPECT_FALSE(PromotionGameFrame::Instance->IsActive());
        EXPECT_TRUE(CityDetailFrame::Instance->IsActive());
    }
}

TEST_F(CardGameTest, TwelveCardsHoldSixPicturesTwice) {
    std::map<int32_t, int> pictures;
    for (int i = 0; i < 12; ++i) {
        // The card's data tells its picture even while it lies face down, which lets the tests
        // plan their taps without turning any card.
        ++pictures[Card(i)->Data()];
        EXPECT_EQ(Card(i)->sp_icon->spriteName, "icon_route") << "face down";
    }
    EXPECT_EQ(pictures,
              (std::map<int32_t, int>{{12001, 2}, {12002, 2}, {12003, 2}, {12004, 2}, {12005, 2}, {12006, 2}}));
    EXPECT_EQ(view->lb_clickTimesLeft->text(), "12");
}

// Six pairs need all twelve taps, so this is the longest game without a mistake and also the
// highest number of pairs.
TEST_F(CardGameTest, SixPairsWithoutAMismatchEndAtTheTwelfthTapAndPaySixtyMinutesOfIncome) {
    const int64_t cash = Company().Cash();
    const int32_t reward = 60 * user->OfflineIncome4RealTimeMinute();
    const auto pairs = Attempts(false);
    // A perfect game needs all six pairs. With fewer, the counts below would not reach zero.
    ASSERT_EQ(pairs.size(), 6u);
    for (size_t k = 0; k < pairs.size(); ++k) {
        TapCard(pairs[k].first);
        if (k == 0) { EXPECT_FALSE(view->giveupBtn->activeSelf()) << "no giving up after the first tap"; }
        TapCard(pairs[k].first);  // a face-up card ignores the tap
        // The repeated tap must not cost anything. For the first pair 11 taps are left here and
        // for the last 11 - 10 = 1, which its second card then uses.
        EXPECT_EQ(f->ClickTimesLeft(), 11 - 2 * static_cast<int>(k));
        TapCard(pairs[k].second);
        EXPECT_EQ(f->PairCountDone(), static_cast<int>(k) + 1);
    }
    EXPECT_EQ(f->ClickTimesLeft(), 0);
    EXPECT_TRUE(f->bFinished);
    EXPECT_EQ(f->rewardCount, reward);
    EXPECT_EQ(Toasted(Text("pairGameUI1") + "6"), 1);
    // The faces fly to the reward, then the amount counts up over four seconds.
    PumpSeconds(1.5f);
    EXPECT_TRUE(view->resultGroup->activeSelf());
    EXPECT_TRUE(view->bCounting);
    // The get button appears only after the count-up has ended, so the full counting time is
    // pumped on top of the flight.
    PumpSeconds(CardGameWrapper::kCountSeconds);
    EXPECT_EQ(view->lb_rewardCount->text(), std::to_string(reward));
    ASSERT_TRUE(view->getBtnGo->activeSelf());
    EXPECT_EQ(view->lb_getBtn->text(), Text("miniGameGetReward"));
    // The reward is already fixed and shown, but the balance may move only when the button is
    // pressed.
    EXPECT_EQ(Company().Cash(), cash) << "paid only on the get button";
    Tap("cardGameUI(Clone)/getBtnGo");
    EXPECT_EQ(Company().Cash(), cash + reward);
    Tap("cardGameUI(Clone)/getBtnGo");  // the close has started: nothing more
    EXPECT_EQ(Company().Cash(), cash + reward);
    PumpSeconds(CardGameWrapper::kCloseSeconds);
    EXPECT_FALSE(f->IsActive());
}

// Uses up the taps on wrong pairs and follows the game to its end without a reward, including the
// taps that have to be refused on the way.
TEST_F(CardGameTest, MismatchesTurnBackAndTwelveTapsWithoutAPairPayNothing) {
    const int64_t cash = Company().Cash();
    const auto attempts = Attempts(true);
    // Five is the least the helper can return for six pictures twice, and it is enough because a
    // pair of cards can be tried again.
    ASSERT_GE(attempts.size(), 5u);
    TapCard(attempts[0].first);
    TapCard(attempts[0].second);
    // A mismatch stays open for a moment, and the flag blocks other cards until both are turned
    // back.
    EXPECT_TRUE(f->bPairing);
    TapCard(attempts[1].first);  // refused while the mismatch shows
    // Two of twelve taps are used. The refused third tap costs nothing and leaves its card face
    // down.
    EXPECT_EQ(f->ClickTimesLeft(), 10);
    EXPECT_FALSE(Card(attempts[1].first)->bShowIcon);
    PumpSeconds(1.0f);
    EXPECT_FALSE(f->bPairing);
    EXPECT_FALSE(Card(attempts[0].first)->bShowIcon);
    EXPECT_EQ(Card(attempts[0].first)->sp_icon->spriteName, "icon_route");
    // Five more mismatches use the taps up (the first pair of cards again at the end).
    for (int k = 1; k < 6; ++k) {
        const auto& a = attempts[static_cast<size_t>(k) % attempts.size()];
        TapCard(a.first);
        TapCard(a.second);
        // The two cards must turn back before the next tap, which would otherwise be refused and
        // not counted.
        PumpSeconds(1.0f);
    }
    EXPECT_EQ(f->ClickTimesLeft(), 0);
    // The game ends some time after the last tap, not with it, so the final mismatch can still be
    // seen.
    PumpSeconds(1.1f);
    EXPECT_TRUE(f->bFinished);
    EXPECT_EQ(f->rewardCount, 0);
    EXPECT_EQ(Toasted(Text("pairGameUI1") + "0"), 1);
    EXPECT_FALSE(view->resultGroup->activeSelf()) << "nothing flies or counts";
    // The same button closes the game with or without a reward, and only its label differs.
    EXPECT_EQ(view->lb_getBtn->text(), Text("miniGameNoReward"));
    TapCard(attempts[0].first);
    EXPECT_EQ(Toasted(Text("gameStepUsedUp")), 1);
    Tap("cardGameUI(Clone)/getBtnGo");
    PumpSeconds(CardGameWrapper::kCloseSeconds);
    EXPECT_FALSE(f->IsActive());
    EXPECT_EQ(Company().Cash(), cash);
}

// Before a card is turned there is nothing to lose, so the button closes the screen without a
// question. No time is pumped between the tap and the check.
TEST_F(CardGameTest, GivingUpBeforeTheFirstTapClosesAtOnce) {
    const int64_t cash = Company().Cash();
    Tap("cardGameUI(Clone)/giveupBtn");
    EXPECT_FALSE(f->IsActive());
    EXPECT_EQ(Company().Cash(), cash);
}

// Plays the reels three times with known tiles. A press stops the leftmost column still moving,
// and the number of columns that stop on the goal picks the result and its sound.
TEST_F(BargainTest, ColumnsStopLeftToRightOnePerPressAndCountTheGoal) {
    Open(GUIFrameID::StaffFrame);
    StaffFrame* staff = StaffFrame::Instance;
    // The staff screen starts its training guide; these plays come from outside it.
    if (NewbieGuideMgr* g = App::Game()->NewbieGuideMgr(); g && g->IsDoingGuide()) g->FinishCurrentGuide();
    // which columns hold only goal tiles -> result, sound
    const struct {
        std::array<bool, 3> goalColumns;
        int result;
        const char* sound;
    } cases[] = {{{true, true, true}, 3, "snd_win"},
                 {{false, true, false}, 1, "snd_goal_completed"},
                 {{false, false, false}, 0, "snd_error"}};
    for (const auto& c : cases) {
        // Restored for each play, because a start uses one up and the checks below count from 3.
        Company().trainBook1GameTimes = 3;
        Company().trainBook1GamesDone = 0;
        // The test opens the reels itself, so it also marks the staff screen as waiting, the state
        // in which that screen takes a result.
        staff->bWaiting4BargainResult = true;
        const int results = staff->bargainResults;
        // Forgets the sounds of the play before, so that exactly one result sound can be counted.
        App::SndMgr()->ClearPlayed();
        // Has to be set before the frame opens, as the goal picture and the tiles are made from
        // it.
        BargainFrame::instance->goalId = 12003;
        Open(GUIFrameID::BargainFrame);
        auto* view = BargainFrame::instance->Root()->GetComponent<BargainFrameWrapper>();
        EXPECT_EQ(view->goalIcon->spriteName, "icon_12003");
        EXPECT_EQ(view->tileData[0][2], 12003) << "the goal tile of the first column";
        Tap("BargainUI(Clone)/btn_go");
        EXPECT_EQ(Company().trainBook1GameTimes, 2) << "a play is used at the start";
        EXPECT_EQ(Company().trainBook1GamesDone, 1);
        EXPECT_EQ(view->btnLabel->text(), Text("bargain_stop"));
        // The tiles are replaced after the start so that a column holds either goal tiles alone or
        // none. Whatever tile a column stops on, its outcome is then known, and the moment of the
        // press doesn't matter.
        for (int col = 0; col < 3; ++col)
            for (auto& id : view->tileData[static_cast<size_t>(col)])
                id = c.goalColumns[static_cast<size_t>(col)] ? 12003 : 13001;
        for (int col = 0; col < 3; ++col) {
            PumpSeconds(0.3f);
            Tap("BargainUI(Clone)/btn_go");
            // The index moves on at the press, before the column has come to rest, so the next
            // press belongs to the next column.
            EXPECT_EQ(view->curIdx, col + 1);
            PumpSeconds(0.5f);
            EXPECT_FALSE(view->isMoving[static_cast<size_t>(col)]) << col;
            if (col < 2) { EXPECT_TRUE(view->isMoving[static_cast<size_t>(col) + 1]) << "columns stop one per press"; }
            EXPECT_TRUE(view->resultIcon[static_cast<size_t>(col)]->gameObject()->activeSelf());
            // The tile that stopped the column rests on the bottom of the band.
            bool onBottom = false;
            for (auto& t : view->Tiles(col))
                onBottom =
                    onBottom || std::abs(t->transform()->localPosition().y - BargainFrameWrapper::kBottom) < 0.01f;
            EXPECT_TRUE(onBottom) << col;
        }
        Tap("BargainUI(Clone)/btn_go");  // after the third stop: nothing
        EXPECT_EQ(view->curIdx, 3);
        // The result is handed over and the screen closes a little after the last column has
        // stopped.
        PumpSeconds(1.2f);
        EXPECT_EQ(BargainFrame::instance->result, c.result);
        EXPECT_EQ(Heard(c.sound), 1) << c.result;
        EXPECT_FALSE(BargainFrame::instance->IsActive());
        EXPECT_EQ(staff->bargainResults, results + 1) << "the result reaches the staff screen";
        // The staff screen answers a result with the trainer's talk, tapped through here.
        for (int i = 0; i < 6; ++i) {
            PumpSeconds(0.5f);
            auto* talk = engine::GameObject::FindInScene("UI Root/NPCDialogUI(Clone)/tapArea");
            if (!talk || !talk->activeInHierarchy()) break;
            Tap("NPCDialogUI(Clone)/tapArea");
        }
        // ...and may start the training guide, which these plays are outside of.
        if (NewbieGuideMgr* g = App::Game()->NewbieGuideMgr(); g && g->IsDoingGuide()) g->FinishCurrentGuide();
    }
}

// Compares leaving before and after the start. Before it nothing is charged or reported; after it
// the play is spent, and giving up still reports a result to the staff screen.
TEST_F(BargainTest, ClosingBeforeTheStartUsesNothingAfterItAsksToGiveUp) {
    Open(GUIFrameID::StaffFrame);
    ASSERT_TRUE(StaffFrame::Instance);
    // The staff screen starts its training guide; these plays come from outside it.
    if (NewbieGuideMgr* g = App::Game()->NewbieGuideMgr(); g && g->IsDoingGuide()) g->FinishCurrentGuide();
    // With a single play left, the start below uses the last one and sets off the cool-down. The
    // goal 12004 draws on the second book's counters, where 12003 draws on the first's.
    Company().trainBook2GameTimes = 1;
    Company().trainBook2GameCoolDownStartTick = 0;
    BargainFrame::instance->goalId = 12004;
    // The staff screen refreshes its training part when a result arrives, so this count tells
    // whether one was reported.
    const int refreshes = ScreenRecorder::Count("StaffFrame::trainRefreshes");
    Open(GUIFrameID::BargainFrame);
    Tap("BargainUI(Clone)/btn_close");
    EXPECT_FALSE(BargainFrame::instance->IsActive());
    EXPECT_EQ(Company().trainBook2GameTimes, 1);
    EXPECT_EQ(ScreenRecorder::Count("StaffFrame::trainRefreshes"), refreshes) << "no result without a start";
    Settle();
    Open(GUIFrameID::BargainFrame);
    Tap("BargainUI(Clone)/btn_go");
    // The day's last play starts the cool-down from the start of the game.
    EXPECT_EQ(Company().trainBook2GameTimes, 0);
    // The start tick must equal the present time exactly, so no time may be pumped between the tap
    // and this check.
    EXPECT_EQ(Company().trainBook2GameCoolDownStartTick, App::Instance()->clock->Now().Ticks());
    EXPECT_EQ(Company().trainBook2GameCoolDownSeconds, GameConfig::maxTrainBookGameCoolDownDuration);
    Tap("BargainUI(Clone)/btn_close");
    ASSERT_TRUE(UITestUtil::CommonDialogOpen());
    EXPECT_EQ(UITestUtil::DialogText(UITestUtil::OpenCommonDialog()), Text("hint_giveup"));
    // The question must leave the game open behind it, since the player may still decide to go on.
    EXPECT_TRUE(BargainFrame::instance->IsActive());
    UITestUtil::ConfirmCommon();
    Pump(2);
    EXPECT_FALSE(BargainFrame::instance->IsActive());
    EXPECT_EQ(Company().trainBook2GameTimes, 0) << "the play stays used";
    // One more than before: giving up counts as a result, unlike the close before the start.
    EXPECT_EQ(ScreenRecorder::Count("StaffFrame::trainRefreshes"), refreshes + 1);
}

}  // namespace
