/*
 * Checks the stocks a player earns and spends: train books, drinks, cards, dice, tickets, energy
 * and the mana box reward. Each test writes counters straight into the user or company record,
 * calls the service and reads the record back, while toasts, sounds and saves are counted on the
 * side. The bounds differ by stock: some are held at both ends, some may fall below zero, and
 * energy may pass its maximum when the caller allows it.
 */
#include "support/ModelTestApp.h"
#include "support/ScreenRecorder.h"

#include "gui/GUIFrameID.h"
#include "model/DataSysUser.h"
#include "screens/map/CityDetailFrame.h"

class ConsumablesTest : public ModelTestApp {};

TEST_F(ConsumablesTest, TrainBooksCapAtAddingAndIgnoreOtherKinds) {
    company().trainBook1Count = 997;
    // 997 + 5 would be 1002 and is cut to 999.
    user().AddTrainBook(5, 1);
    EXPECT_EQ(company().trainBook1Count, 999);
    // Kinds 3 and 0 match neither counter, so both calls change nothing.
    user().AddTrainBook(5, 3);
    user().CostTrainBook(5, 0);
    EXPECT_EQ(company().trainBook1Count, 999);
    EXPECT_EQ(company().trainBook2Count, 0);
    user().CostTrainBook(3, 2);
    EXPECT_EQ(company().trainBook2Count, -3);  // no floor
    EXPECT_TRUE(user().CheckEnoughTrainBook(0, 1));
    EXPECT_TRUE(user().CheckEnoughTrainBook(50, 7));
    EXPECT_EQ(Saves(), 0);
}

TEST_F(ConsumablesTest, ShortTrainBooksPriceTheShortfallInMana) {
    game().PurchaseMgr()->itemsCostDiamonds.push_back({2, 3, 10});  // 3 books of kind 2 for 10 mana
    company().trainBook2Count = 1;
    // Five are needed and one is in stock, so four are missing. The price is rounded up from 13.33
    // to 14 after the multiplication, not per pack.
    EXPECT_FALSE(user().CheckEnoughTrainBook(5, 2));
    EXPECT_EQ(user().NotEnoughCoin_coin(), 4);
    EXPECT_EQ(user().NotEnoughCoin_mana(), 14);  // ceil(4 / 3 * 10)
    EXPECT_EQ(Shown("toast"), 1);
    EXPECT_EQ(App::SndMgr()->Played(), (std::vector<std::string>{"snd_error"}));
    game().bIAPEnabled = false;
    // The last call left 14 here; without the reset the check below could not show that no price
    // is set while purchases are off. The refusal and its toast remain.
    user().notEnoughCoin_mana = 0;
    EXPECT_FALSE(user().CheckEnoughTrainBook(5, 2));
    EXPECT_EQ(user().NotEnoughCoin_mana(), 0);
    EXPECT_EQ(Shown("toast"), 2);
    company().trainBook2Count = 5;
    EXPECT_TRUE(user().CheckEnoughTrainBook(5, 2));
}

TEST_F(ConsumablesTest, CountersKeepTheirBounds) {
    auto& u = *user().viewUser;
    u.recoverSteminaDrink = 990;
    user().AddSteminaDrink(20);
    EXPECT_EQ(u.recoverSteminaDrink, 999);
    user().CostSteminaDrink(1200);
    EXPECT_EQ(u.recoverSteminaDrink, 0);
    // Using a card with none in stock leaves the count at 0.
    user().UseSaveTimeCard();
    EXPECT_EQ(u.saveTimeCard, 0);
    user().GetSaveTimeCard();
    EXPECT_EQ(u.saveTimeCard, 1);
    EXPECT_EQ(Shown("unlockNotification"), 0);  // main screen closed
    game().GUIFrameMgr()->Active(GUIFrameID::MainUIFrame);
    user().GetSaveTimeCard();
    EXPECT_EQ(Shown("unlockNotification"), 1);
    company().remoteDice = 2;
    user().ChangeRemoteDice(-5);
    EXPECT_EQ(company().remoteDice, 0);
    EXPECT_FALSE(user().CheckEnoughSkipAdTicket());
    user().UseSkipAdTicket();
    EXPECT_EQ(u.skipAdTicket, -1);  // no floor
    user().AddSkipAdTicket(3);
    EXPECT_TRUE(user().CheckEnoughSkipAdTicket());
    EXPECT_EQ(user().GetMaxTrainBookMoreTimes(), 3);
    u.VipLevel = 1;
    EXPECT_EQ(user().GetMaxTrainBookMoreTimes(), 6);
}

TEST_F(ConsumablesTest, EnergySpendRestartsRecoveryOnlyFromAFullStock) {
    const int64_t now = App::TimeClock()->Now().Ticks();
    // 5 is a marker unlike the current time, so a rewritten start shows. Spending from a full 40
    // starts the clock now; spending from 39 must keep the running start, or each use would push
    // recovery back.
    company().energyRecoverStartTick = 5;
    company().energy = 40;
    EXPECT_TRUE(user().CostEnergy(1));
    EXPECT_EQ(company().energyRecoverStartTick, now);
    company().energyRecoverStartTick = 5;
    EXPECT_TRUE(user().CostEnergy(1));
    EXPECT_EQ(company().energyRecoverStartTick, 5);
    EXPECT_EQ(company().energy, 38);
    EXPECT_EQ(user().viewUser->diceUsedToday, 2);
    EXPECT_FALSE(user().CostEnergy(39));
    EXPECT_EQ(company().energy, 38);
    EXPECT_EQ(Shown("toast"), 1);

    company().additionalMaxEnergy = 5;
    EXPECT_EQ(user().GetMaxEnergy(), 45);
    // With true the sum stops at the maximum of 45; with false, below, 45 + 10 = 55 goes past it.
    user().IncreaseEnergy(100, true);
    EXPECT_EQ(company().energy, 45);
    EXPECT_TRUE(user().IsEnergyFull());
    user().IncreaseEnergy(10, false);
    EXPECT_EQ(company().energy, 55);
    user().viewUser->VipLevel = 2;
    EXPECT_EQ(user().GetMaxEnergy(), 80);
    user().RecoveryFullEnergy();
    EXPECT_EQ(company().energy, 80);

    CityDetailFrame city;
    // Instance points at a local object, so it must be set back to null before the test returns.
    // The energy is already full at 80, yet the open screen is still refreshed once.
    CityDetailFrame::Instance = &city;
    game().GUIFrameMgr()->Active(GUIFrameID::CityDetailFrame);
    user().IncreaseEnergy(1, true);
    CityDetailFrame::Instance = nullptr;
    EXPECT_EQ(ScreenRecorder::Count("CityDetailFrame::energyRefreshes"), 1);
}

TEST_F(ConsumablesTest, ManaBoxRewardGrowsWithTheCompanyLevel) {
    // The reward follows 240 + 120 per level, as in 240 + 3 * 120 = 600, and stays at 1200 from
    // level 8 on.
    const int levels[][2] = {{1, 360}, {3, 600}, {4, 720}, {5, 840}, {8, 1200}, {20, 1200}};
    for (const auto& l : levels) {
        company().currentLevel = l[0];
        EXPECT_EQ(user().GetManaBoxCurrentReward(), l[1]) << "level " << l[0];
    }
}
