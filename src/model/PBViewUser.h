/*
 * Defines the whole persistent state of a player as one plain struct, with the company and its
 * routes, crew and objects hanging below it. A record starts either in New, which prepares the
 * collections, or from a file through Fields, after which CheckMemberParameters has to replace
 * null collections and a missing company before other code relies on them. Patch4V1112 then serves
 * old saves and is driven by the version numbers passed to it. The remaining methods work on the
 * purchase counts, the store orders and the daily finance records.
 */
#pragma once
// The player record, root of the player file: balances, settings, unlocks,
// counters of the day and the company.
#include "engine/core/Containers.h"
#include "model/DailyInfo.h"
#include "model/PBIAPOrder.h"
#include "model/PBViewCompany.h"

#include <cstdint>
#include <memory>
#include <string>

struct PBViewUser {
    static constexpr const char* kTypeName = "PBViewUser";
    // Finance records kept, newest first.
    static constexpr int kMaxDailyInfos = 30;
    // Length of both card board arrays. Repair creates an array of this length only where one is
    // null, so changing the number does not resize the boards of existing saves.
    static constexpr int kCardBoardSize = 36;

    // The initial values below are all zero, false or empty, which matches what a record read
    // without its constructor holds for values its file lacks. A nonzero default written here
    // would reach new records only; New is the place for starting amounts, and old saves would
    // need a repair step.
    int32_t id = 0;
    int32_t exp = 0;
    int32_t level = 0;
    engine::Text name;
    engine::Text baseCity;
    // Null after New, and null after loading a file without a company; CheckMemberParameters then
    // creates an empty one. Patch4V1112 returns early while it is null.
    std::shared_ptr<PBViewCompany> myCompany;
    int32_t mana = 0;
    int32_t manaDelta2Confirm = 0;
    int32_t moneyDelta2Confirm = 0;
    bool bGuideEnabled = false;
    float accelerationPowerLeft = 0.0f;
    int32_t skipAdTicket = 0;
    int32_t saveTimeCard = 0;
    int32_t recoverSteminaDrink = 0;
    // New starts this at 1, as it does lotteryTickets; a loaded record keeps the value of its
    // file.
    int32_t tigerMachineTickets = 0;
    int32_t tigerMachineTodayRewards = 0;
    int32_t lotteryTickets = 0;
    int32_t lotteryTimes = 0;
    int32_t lotteryTotalTimes = 0;
    int32_t lotteryTopRewardTimes = 0;
    int32_t iapTimes = 0;
    float totalIapMoney = 0.0f;
    bool bNewRoute = false;
    bool bConstruction = false;
    bool bFood = false;
    bool bReview = false;
    bool bStaff = false;
    bool bCityDetail = false;
    bool bCafe = false;
    bool bAdv2Mana = false;
    bool bDailyTasks = false;
    bool bSignIn = false;
    bool bLottery = false;
    engine::Dict<int32_t, bool> NBGStatusDic;
    bool bCityDetailEntered = false;
    bool bSoundOn = false;
    bool bMusicOn = false;
    bool bHighQuality = false;
    bool bEnegryMode = false;
    bool bFlightStatus = false;
    bool mainUIFoldBarExpanded = false;
    bool bNewDayLogin = false;
    int32_t timesLeftForAdv2Mana = 0;
    bool bTodayFreeManaGot = false;
    int32_t advTimesToday = 0;
    int32_t advTimes2HireToday = 0;
    int32_t advTimesTotal = 0;
    int32_t interstitialAdvTimesToday = 0;
    float advAndPurchaseValueToday = 0.0f;
    int32_t manaGotFromAdvTimesToday = 0;
    int32_t timesLeftForAdv2Money = 0;
    int32_t timesLeftForAdv2RaisePrice = 0;
    int32_t timesLeftForAdv2SaveTimeCard = 0;
    int32_t timesLeftForAdv2RecoverFatigue = 0;
    int32_t timeslLeftForAdv2Recruit0 = 0;
    int32_t timeslLeftForAdv2Recruit1 = 0;
    int32_t timeslLeftForAdv2Recruit2 = 0;
    int32_t timesLeftForAdv2SpeedUpFoodProduction = 0;
    bool bSettingNoticeRead = false;
    // The three numbers are compared as main, sub, minor. All three at 0 means the save carries no
    // version: repair then creates missing city slot arrays itself, whereas for a stamped save up
    // to 1.0.32 it leaves them to Patch4V1112.
    int32_t saveSlotMainVersion = 0;
    int32_t saveSlotSubVersion = 0;
    int32_t saveSlotMinorVersion = 0;
    int32_t dayLeft4NextBuffAdv = 0;
    int32_t dayLeft4NextBagItemAdv = 0;
    int64_t lastRewardAd4DiamondPlayTick = 0;
    int64_t lastRewardAd4GiftBoxPlayTick = 0;
    int64_t lastRewardAd4MoneyPlayTick = 0;
    engine::List<int32_t> achievementDone;
    engine::List<int32_t> mainTaskRewardGot;
    // Belongs with curDailyTasks and dailyTaskGrandRewardGot. When the current tasks are found
    // invalid, the three are reset together, since finished ids and the grand reward refer to the
    // list being dropped.
    engine::List<int32_t> dailyTaskDone;
    int32_t currentAccumulateMainTaskGot = 0;
    bool dailyTaskGrandRewardGot = false;
    // Valid only if it is not empty and each id has an open row in the design data. One closed or
    // unknown task makes repair discard the whole list.
    engine::List<int32_t> curDailyTasks;
    int32_t signInYear = 0;
    int32_t signInMonth = 0;
    int32_t signInDay = 0;
    int32_t signInDays = 0;
    int32_t signInRewardGotDays = 0;
    bool bNewSaveFirstDay = false;
    int32_t lastCheckYear = 0;
    int32_t lastCheckMonth = 0;
    int32_t lastCheckDay = 0;
    int64_t tickNotGetOfflineBenifit = 0;
    // A year of 0 means the start date was never recorded; repair then takes year, month and day
    // together from the clock. Month and day are not tested on their own.
    int32_t newGameYear = 0;
    int32_t newGameMonth = 0;
    int32_t newGameDay = 0;
    int32_t loginDayz = 0;
    int32_t loginDayRewardStatus = 0;
    engine::Dict<int32_t, bool> signinRewardGotStatus;
    bool bSkipAdv = false;
    int32_t VipLevel = 0;
    // Product id to number of purchases. An absent key stands for 0, and AddPurchaseItem stores 1
    // at the first purchase.
    engine::Dict<engine::Text, int32_t> purchaseItemBought;
    int32_t purchaseTimesToday = 0;
    // Index 0 is the latest day. AddDailyInfo relies on this order when it cuts the list from the
    // end.
    engine::List<std::shared_ptr<DailyInfo>> dailyInfos;
    int32_t diceUsedToday = 0;
    int32_t recruitTimesToday = 0;
    int32_t diamondUsedToday = 0;
    int32_t freeUpgradeUsedToday = 0;
    int32_t pseudoRandom_recruitTimes = 0;
    int32_t pseudoRandom_cityObjTimes = 0;
    engine::List<int32_t> commersialType1TaskDone;
    int32_t commersialType1SubType = 0;
    // A null list here marks a file without this campaign's data, so repair replaces both card
    // board arrays along with it, even if they exist.
    engine::List<int32_t> commersialType2TaskDone;
    int32_t commersialType2SubType = 0;
    // Runs parallel to commersialType2CardBoardStatus: both are created with the same length, so
    // an index valid in one is valid in the other.
    engine::IntArray commersialType2CardBoard;
    engine::IntArray commersialType2CardBoardStatus;
    int64_t discountChanceAppearTick = 0;
    bool discountChanceUsed = false;
    int32_t discountChanceId = 0;
    // Store purchases by order id; older saves have none.
    engine::List<std::shared_ptr<PBIAPOrder>> iapOrders;

    template <class A>
    void Fields(A& a) {
        // Every data member of the struct is passed on by name and by reference. A new member
        // needs its line here or it is lost between sessions. Keep the existing strings as they
        // are spelled, odd ones included, because saved files may hold their values under those
        // names.
        a("id", id);
        a("exp", exp);
        a("level", level);
        a("name", name);
        a("baseCity", baseCity);
        // The whole company is stored through this one entry, so its routes, employees and objects
        // need no lines of their own here.
        a("myCompany", myCompany);
        a("mana", mana);
        a("manaDelta2Confirm", manaDelta2Confirm);
        a("moneyDelta2Confirm", moneyDelta2Confirm);
        a("bGuideEnabled", bGuideEnabled);
        a("accelerationPowerLeft", accelerationPowerLeft);
        a("skipAdTicket", skipAdTicket);
        a("saveTimeCard", saveTimeCard);
        a("recoverSteminaDrink", recoverSteminaDrink);
        a("tigerMachineTickets", tigerMachineTickets);
        a("tigerMachineTodayRewards", tigerMachineTodayRewards);
        a("lotteryTickets", lotteryTickets);
        a("lotteryTimes", lotteryTimes);
        a("lotteryTotalTimes", lotteryTotalTimes);
        a("lotteryTopRewardTimes", lotteryTopRewardTimes);
        a("iapTimes", iapTimes);
        a("totalIapMoney", totalIapMoney);
        a("bNewRoute", bNewRoute);
        a("bConstruction", bConstruction);
        a("bFood", bFood);
        a("bReview", bReview);
        a("bStaff", bStaff);
        a("bCityDetail", bCityDetail);
        a("bCafe", bCafe);
        a("bAdv2Mana", bAdv2Mana);
        a("bDailyTasks", bDailyTasks);
        a("bSignIn", bSignIn);
        a("bLottery", bLottery);
        a("NBGStatusDic", NBGStatusDic);
        a("bCityDetailEntered", bCityDetailEntered);
        a("bSoundOn", bSoundOn);
        a("bMusicOn", bMusicOn);
        a("bHighQuality", bHighQuality);
        a("bEnegryMode", bEnegryMode);
        a("bFlightStatus", bFlightStatus);
        a("mainUIFoldBarExpanded", mainUIFoldBarExpanded);
        a("bNewDayLogin", bNewDayLogin);
        a("timesLeftForAdv2Mana", timesLeftForAdv2Mana);
        a("bTodayFreeManaGot", bTodayFreeManaGot);
        a("advTimesToday", advTimesToday);
        a("advTimes2HireToday", advTimes2HireToday);
        a("advTimesTotal", advTimesTotal);
        a("interstitialAdvTimesToday", interstitialAdvTimesToday);
        a("advAndPurchaseValueToday", advAndPurchaseValueToday);
        a("manaGotFromAdvTimesToday", manaGotFromAdvTimesToday);
        a("timesLeftForAdv2Money", timesLeftForAdv2Money);
        a("timesLeftForAdv2RaisePrice", timesLeftForAdv2RaisePrice);
        a("timesLeftForAdv2SaveTimeCard", timesLeftForAdv2SaveTimeCard);
        a("timesLeftForAdv2RecoverFatigue", timesLeftForAdv2RecoverFatigue);
        a("timeslLeftForAdv2Recruit0", timeslLeftForAdv2Recruit0);
        a("timeslLeftForAdv2Recruit1", timeslLeftForAdv2Recruit1);
        a("timeslLeftForAdv2Recruit2", timeslLeftForAdv2Recruit2);
        a("timesLeftForAdv2SpeedUpFoodProduction", timesLeftForAdv2SpeedUpFoodProduction);
        a("bSettingNoticeRead", bSettingNoticeRead);
        a("saveSlotMainVersion", saveSlotMainVersion);
        a("saveSlotSubVersion", saveSlotSubVersion);
        a("saveSlotMinorVersion", saveSlotMinorVersion);
        a("dayLeft4NextBuffAdv", dayLeft4NextBuffAdv);
        a("dayLeft4NextBagItemAdv", dayLeft4NextBagItemAdv);
        a("lastRewardAd4DiamondPlayTick", lastRewardAd4DiamondPlayTick);
        a("lastRewardAd4GiftBoxPlayTick", lastRewardAd4GiftBoxPlayTick);
        a("lastRewardAd4MoneyPlayTick", lastRewardAd4MoneyPlayTick);
        // A collection absent from the file arrives null, not empty. A new collection added to
        // this function therefore also needs a line in CheckMemberParameters, besides one in New.
        a("achievementDone", achievementDone);
        a("mainTaskRewardGot", mainTaskRewardGot);
        a("dailyTaskDone", dailyTaskDone);
        a("currentAccumulateMainTaskGot", currentAccumulateMainTaskGot);
        a("dailyTaskGrandRewardGot", dailyTaskGrandRewardGot);
        a("curDailyTasks", curDailyTasks);
        a("signInYear", signInYear);
        a("signInMonth", signInMonth);
        a("signInDay", signInDay);
        a("signInDays", signInDays);
        a("signInRewardGotDays", signInRewardGotDays);
        a("bNewSaveFirstDay", bNewSaveFirstDay);
        a("lastCheckYear", lastCheckYear);
        a("lastCheckMonth", lastCheckMonth);
        a("lastCheckDay", lastCheckDay);
        a("tickNotGetOfflineBenifit", tickNotGetOfflineBenifit);
        a("newGameYear", newGameYear);
        a("newGameMonth", newGameMonth);
        a("newGameDay", newGameDay);
        a("loginDayz", loginDayz);
        a("loginDayRewardStatus", loginDayRewardStatus);
        a("signinRewardGotStatus", signinRewardGotStatus);
        a("bSkipAdv", bSkipAdv);
        a("VipLevel", VipLevel);
        a("purchaseItemBought", purchaseItemBought);
        a("purchaseTimesToday", purchaseTimesToday);
        // The list is stored in its running order, newest first, and nothing in the repair sorts
        // it again.
        a("dailyInfos", dailyInfos);
        a("diceUsedToday", diceUsedToday);
        a("recruitTimesToday", recruitTimesToday);
        a("diamondUsedToday", diamondUsedToday);
        a("freeUpgradeUsedToday", freeUpgradeUsedToday);
        a("pseudoRandom_recruitTimes", pseudoRandom_recruitTimes);
        a("pseudoRandom_cityObjTimes", pseudoRandom_cityObjTimes);
        a("commersialType1TaskDone", commersialType1TaskDone);
        a("commersialType1SubType", commersialType1SubType);
        a("commersialType2TaskDone", commersialType2TaskDone);
        a("commersialType2SubType", commersialType2SubType);
        a("commersialType2CardBoard", commersialType2CardBoard);
        a("commersialType2CardBoardStatus", commersialType2CardBoardStatus);
        a("discountChanceAppearTick", discountChanceAppearTick);
        a("discountChanceUsed", discountChanceUsed);
        a("discountChanceId", discountChanceId);
        a("iapOrders", iapOrders);
    }

    // The way to start a new player: plain construction would leave out the first tickets, the
    // empty collections and the card boards.
    static std::shared_ptr<PBViewUser> New();

    // Counts one purchase per call and knows nothing of order ids, so a caller that may see the
    // same order twice must check that first, for instance with FindIAPOrder.
    void AddPurchaseItem(const std::string& id);
    // Expects the store's product id, the same string given to AddPurchaseItem. Callers holding a
    // shop item number use the ByName variant, which looks up the id first.
    int32_t GetPurchaseItemBoughtTimes(const std::string& id) const;
    // -1 when the catalogue has no such shop item.
    int32_t GetPurchaseItemBoughtTimesByName(int32_t itemId) const;
    // Asks the online hooks about each product ever bought, so the answer depends on the set
    // installed in RulesHooks at the time of the call.
    bool AnyDiamondBought() const;
    // The order of that id, or null.
    std::shared_ptr<PBIAPOrder> FindIAPOrder(const std::string& orderId) const;

    // Starts the finance record of a new game day, dated with the world date given.
    void AddDailyInfo(int32_t worldYear, int32_t worldMonth, int32_t worldDay);
    // The same, dated with the game clock's world date.
    void AddDailyInfo();
    // Repairs of a loaded record.
    void CheckMemberParameters();
    // Rebuilds the city-investment slots of saves written by 1.0.32 or older.
    void Patch4V1112(int32_t oldMain, int32_t oldSub, int32_t oldMinor);
};
