#pragma once
// The player data service (data system 10): owns the saved player record with
// the company, the time stamp and the scene passengers, and every rule that
// changes them. Its operations are split by theme over DataSysUser*.cpp.
#include "engine/core/Containers.h"
#include "model/DataSys.h"
#include "model/GameTime.h"
#include "model/ModelEvent.h"
#include "model/PBPassengers.h"
#include "model/PBViewUser.h"
#include "model/Reward.h"
#include "model/SaveSlotInfo.h"
#include "model/SignInRewardItemStatus.h"
#include "model/TimeLimitPack.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct MailData;
class PeopleConfig;
class RouteConfig;
struct CommersialInfo;
class MainTaskConfig;
class DailyTaskConfig;
class AchievementConfig;

class DataSysUser : public DataSys {
public:
    using OnDataChangeServerBack = std::function<void()>;

    using SignInRewardItemStatus = ::SignInRewardItemStatus;
    using TimeLimitPack = ::TimeLimitPack;
    using SaveSlotInfo = ::SaveSlotInfo;

    static constexpr int32_t secToNxtClock = -1;

    std::shared_ptr<PBViewUser> viewUser;
    std::shared_ptr<PBPassengers> existingPassengers;
    std::shared_ptr<GameTime> gameTimeSaved;
    engine::Text charId;
    int64_t serverDt = 0;  // date-time ticks
    int32_t offlineMoney = 0;
    int32_t offlineMinute = 0;
    bool discountInfoShownOnce = false;
    engine::List<std::shared_ptr<CommersialInfo>> availableCommersials;
    // One-shot callbacks run by the next completed cash or mana change.
    ModelEvent<> dataChanged;
    bool bShouldMigrate = false;
    int32_t notEnoughCoin_mana = 0;
    int32_t notEnoughCoin_coin = 0;
    engine::Text energyRecoverString;

    // What the player chose on the screens, which rules follow (DataSysUserScreenChoices.cpp);
    // neither is saved.
    // The training kind last chosen on the staff screen (1: book 1); the speed-up of the
    // training cool-down follows it.
    int32_t trainBookChosen = 0;
    // The kitchen screen shows its production page: full lines wait there for the player's
    // harvest instead of going to the storage.
    bool kitchenProductionShown = false;
    void ChooseTrainBook(int32_t trainType);
    void ShowKitchenProduction(bool shown);
    int32_t tempParam = 0;
    int32_t nextLevelMoneyThreshold = 0;
    int32_t speedUpCategory = 0;
    engine::List<std::shared_ptr<MailData>> allMails;
    engine::List<int32_t> flightReviews;
    engine::List<int32_t> flightReviewRoutes;
    engine::List<int32_t> flghtReviewPassengers;
    engine::Dict<int32_t, bool> currentTaskStatus;
    engine::List<std::shared_ptr<MainTaskConfig>> currentTaskList;
    int32_t totalInvestIncomePerHour = 0;
    engine::Dict<engine::Text, float> ecpms;
    engine::Dict<engine::Text, int32_t> maxInterstitialAdTimesPerDay;
    engine::List<std::shared_ptr<SignInRewardItemStatus>> signInRewards;
    engine::List<std::shared_ptr<TimeLimitPack>> timeLimitPacks;
    engine::List<std::shared_ptr<SaveSlotInfo>> saveSlots;

    explicit DataSysUser(int32_t id);

    PBViewCompany& Company() { return *viewUser->myCompany; }
    const PBViewCompany& Company() const { return *viewUser->myCompany; }

    // Function unlocks.
    void UnlockAllFunctionalities();
    void CheckGameFunctionalities();
    int32_t GetPlayerLevel4FunctionalityOpen() const;
    // Only in the airport and world-map states.
    void RefreshResBar();

    // Cash.
    int32_t TryUseMoney(int32_t delta, int32_t wayId, bool bPassive);
    void CostMoney(int32_t cost, int32_t wayId);
    void TryAddMoney(int32_t delta, int32_t wayId);
    // A guide's top-up (DataSysUserCommands.cpp): cash below `floor` becomes `amount`.
    void TopUpCash(int32_t floor, int32_t amount);
    // A passenger served at the check-in desk pays the route's ticket price as ticket income;
    // returns the price (0 without a route).
    int32_t BookTicket(const PBRoute* route);
    bool CheckEnoughMoney(int32_t cost);
    void SetMoneyDelta(int32_t delta);
    void OnChangeMoneyDone(int64_t totalMoney);
    void TryUseMoneyAndDiamond(int32_t deltaMoney, int32_t deltaDiamond);
    void OnChangeMoneyAndDiamondDone(int64_t totalMoney, int32_t totalDiamond);
    void TryMana2Money(int32_t diamond, int32_t money, int32_t debt);
    void OnExchangeMoneyDone(int32_t totalDiamond, int64_t totalMoney, int32_t totalDebt);

    // Mana.
    // False when the diamonds do not cover the cost: a ManaShort notice lets the screens answer.
    bool CheckEnoughMana(int32_t cost);
    // The answer where the screens offer neither the shop nor the advert: a toast and the error sound.
    void RefuseManaCost();
    void TryUseMana(int32_t delta);
    void CostMana(int32_t cost);
    void TryAddMana(int32_t delta, int32_t wayId);
    void MakeMana(int32_t delta);
    void SetManaDelta(int32_t delta);
    void OnChangeManaDone(int32_t totalMana);

    // The callback queue.
    int AddDataChanged(OnDataChangeServerBack cb) { return dataChanged.Add(std::move(cb)); }
    void RemoveDataChanged(int token) { dataChanged.Remove(token); }
    void DoAndClearAllDataChangeEvent();
    void ClearAllDataChangeEvent();

    // Consumables and energy; none of these saves, their callers do.
    void AddSkipAdTicket(int32_t count);
    bool CheckEnoughSkipAdTicket() const;
    void UseSkipAdTicket();
    void AddTrainBook(int32_t delta, int32_t bookType);
    void CostTrainBook(int32_t cost, int32_t bookType);
    bool CheckEnoughTrainBook(int32_t cost, int32_t bookType);
    int32_t GetMaxTrainBookMoreTimes() const;
    void AddSteminaDrink(int32_t delta);
    void CostSteminaDrink(int32_t delta);
    void GetSaveTimeCard();
    void UseSaveTimeCard();
    void ChangeRemoteDice(int32_t delta);
    bool IsAnyStemina() const;
    int32_t GetMaxEnergy() const;
    bool IsEnergyFull() const;
    void RecoveryFullEnergy();
    void IncreaseEnergy(int32_t delta, bool bLimitMax);
    bool CostEnergy(int32_t cost);
    int32_t GetManaBoxCurrentReward() const;
    int32_t LowStorageFoodTypeCount() const;
    void SetLowStorageFoodTypeCount(int32_t count);
    int32_t NotEnoughCoin_coin() const { return notEnoughCoin_coin; }
    int32_t NotEnoughCoin_mana() const { return notEnoughCoin_mana; }

    // Shortage offers (DataSysUserOffers.cpp).
    void ShowMana2CoinDlg(int32_t coin);
    void ShowAdv2CoinDlg();
    void ShowAdv2ManaDlg();

    // Sign-in slots (DataSysUserSignIn.cpp).
    void CreateRewardList();
    void RrefreshRewardAvailablilities(bool bRefreshAvailable);

    // Daily tasks (DataSysUserTasks.cpp).
    void ResetDailyTaskStatus();

    // Airport objects (DataSysUserObjects.cpp).
    std::shared_ptr<PBContainerObject> GetContainerObject(int32_t type, int32_t level) const;
    void UnlockObject(int32_t type, int32_t level);

    // ---- Routes, flights and the heartbeat ----------------------------------
    // Routes and flights (DataSysUserFlights.cpp).
    std::shared_ptr<PBRoute> GetRoute(int32_t type) const;
    std::shared_ptr<PBFlight> GetFlightById(int32_t id) const;
    void AddNewRoute(int32_t routeType);
    bool CheckNewRouteCompleted();
    // The negotiation's shown step follows its progress, 0 to 1 (DataSysUserCommands.cpp).
    void AdvanceNewRouteStatus(float progress);
    void OnNewRouteCompleted();
    // Weather and levels change at the day change: the open world map redraws its markers.
    void RefreshMapMarks();
    void OnNewRouteCompletedDialogDone();
    void OnConfirmTry2CheckNewRoute();
    void OnNewRouteCompletedDone();
    // Builds the route's next flight without adding it; uses up a flight id.
    std::shared_ptr<PBFlight> GetNewFlightPreview(PBRoute& route);
    void AddNewFlight4Route(PBRoute& route, std::shared_ptr<PBFlight> flight);
    bool CheckRouteAirPlaneRepairCompleted();
    void OnRouteAirPlaneRepairCompleted();
    // Aeroplane records; no path of play creates one.
    std::shared_ptr<PBAirPlane> AddNewAirPlane(int32_t model);
    std::shared_ptr<PBAirPlane> GetAirPlaneById(int32_t id) const;
    std::vector<std::shared_ptr<PBFlight>> GetAirPlaneFlight(const PBAirPlane& plane) const;
    bool IsAirPlaneAvailable4Flight(const PBAirPlane& plane, const PBFlight& flight) const { return false; }
    void AssignAirPlane4Flight(PBFlight& flight, const PBAirPlane& plane);
    // Aeroplane level -> number of routes flying it.
    std::map<int32_t, int32_t> GetAllAirPlaneInfo() const;

    // The clock's entry points (DataSysUserHeartbeat.cpp).
    void UpdatePerSec(int32_t delta);
    void UpdateAccelerationPower();
    void RecoveryEnergy();
    int32_t CalcEnergyShouldRecover(int64_t seconds) const;
    bool CheckTrainBook1GameCoolDownCompleted();
    bool CheckTrainBook2GameCoolDownCompleted();
    void OnTrainBook1GameCoolDownCompleted();
    void OnTrainBook2GameCoolDownCompleted();
    void UpdateGameWorldTime();
    void OnHourChange();
    void OnDayChange();
    void UpdatePerMin(int32_t minute) {}

    // Crew at the day change (DataSysUserCrew.cpp).
    void ApplyCrewChanges();
    void RotateCrews();
    void RecoverOffDutyCrewMood();

    // Ticket-price raise (DataSysUserRouteEconomy.cpp).
    bool CheckRaisingPriceCompleted();
    void OnRaisingPriceCompleted();

    // Kitchen jobs and production (DataSysUserKitchen.cpp).
    bool CheckResearchFoodCompleted();
    void OnResearchFoodCompleted();
    bool CheckSpeedUpFoodProductionCompleted();
    void OnSpeedUpFoodProductionCompleted();
    void UpdateKitchenTime(float seconds);

    // Routes served by airport objects (DataSysUserObjectRoutes.cpp).
    int32_t GetContainerObjectUnlockedLevel(int32_t type) const;
    void SetContainerObjectRoute(PBContainerObject& obj, int32_t routeId);

    // Task re-check (DataSysUserTaskCheck.cpp).
    void CheckAnyCurrentTaskNewlyDone();
    // -------------------------------------------------------------------------

    // ---- Company rules: crew, route economy, kitchen and storage, airport objects ----
    // Crew (DataSysUserCrew.cpp).
    std::shared_ptr<PBViewEmployee> GetEmployeeByPeopleId(int32_t peopleId) const;
    bool IsEmployeeAlreadyRecruited(int32_t characterId) const { return GetEmployeeByPeopleId(characterId) != nullptr; }
    bool AddNewEmployee(int32_t peopleId);
    bool FireEmployee(const std::shared_ptr<PBViewEmployee>& ve);
    bool AssignPilot2Route(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route,
                           int32_t crewIdx, bool bForceNextDay);
    bool AssignHostress2Route(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route,
                              int32_t crewIdx, bool bForceNextDay);
    bool Is2ChangeJob(const PBViewEmployee& ve) const { return Company().Is2ChangeJob(ve); }
    int32_t Is2ChangeJob(const PBRoute& route, int32_t crewIdx) const { return Company().Is2ChangeJob(route, crewIdx); }
    int32_t IsRouteHasPilot2AssignIn(const PBRoute& route, int32_t crewIdx) const {
        return Company().Is2ChangeJobOfType(route, crewIdx, 0);
    }
    int32_t IsRouteHasHostress2AssignIn(const PBRoute& route, int32_t crewIdx) const {
        return Company().Is2ChangeJobOfType(route, crewIdx, 1);
    }
    bool IsAnyStaffMoodLow() const;
    int32_t GetStaffCount(int32_t quality) const;
    // The drawn person, not hired yet; null when the price cannot be paid or the method is unknown.
    std::shared_ptr<PeopleConfig> TryRecruit(int32_t type, int32_t method, bool noCost, bool forceNew);
    int32_t GetRecruitPrice() const;
    std::shared_ptr<PeopleConfig> GetRandomNewEmployee(int32_t type, int32_t quality, bool bForceNew,
                                                       bool bReturnNullWhenNoMoreByForceNew);
    bool CanGetNewEmployee(int32_t type, int32_t quality) const;
    void OnFindDuplicatedEmployee(int32_t method, int32_t recruitType);
    void OnConfirmTry2Recruit();
    void RecoverAllCrewFatigue();

    // Route economy (DataSysUserRouteEconomy.cpp).
    void StartRaisePrice();
    bool IsRaisingPrice() const { return Company().raisePriceStartTick > 0; }
    int32_t GetRaisingPriceLeftTime() const;
    void StartPromotionByAdv();
    bool CanUpradeRouteChildItem(const PBRoute& route, int32_t type);
    bool UpgradeRouteChildItem(PBRoute& route, int32_t type, int32_t tilePos, bool bCheckMoney);
    bool UpgradeCityInvestItem(PBRoute& route, int32_t type, int32_t level, int32_t subLevel, int32_t tilePos);
    void CalculateInvestIncome();
    std::shared_ptr<PBRoute> GetRouteByCity(int32_t cityId) const;
    std::shared_ptr<RouteConfig> GetNextRouteConfig() const;

    // Kitchen lines, research and storage (DataSysUserKitchen.cpp).
    void KitchenWorkOffline(int32_t seconds);
    bool AddKitchenLine(int32_t defaultFoodId, bool bCheckLevel);
    int32_t KitchenLineCount() const { return Company().kitchenLines.Count(); }
    std::shared_ptr<PBKitchenLine> GetKitchenLineById(int32_t id) const;
    bool IsAnyKitchenLineFull() const;
    bool UpgradeFoodStorageCapacity();
    bool UpgradeFoodStorageGridByMoney();
    void UpgradeFoodStorageGridDone();
    bool DiscardFoodStorage(int32_t foodId);
    bool RearrangeFoodStorage();
    std::vector<std::shared_ptr<PBRoute>> GetAllRoutesUseFood(int32_t foodId) const;
    bool IsFoodResearched(int32_t foodId) const { return Company().foodsResearched.Contains(foodId); }
    bool IsResearchingFood() const { return Company().newFoodId > 0; }
    bool IsResearchingFood(int32_t foodId) const { return Company().newFoodId == foodId; }
    bool IsFoodReady2Research(int32_t foodId) const;
    bool IsCitySpecialFoodResearch(int32_t foodId) const;
    bool StartResearchFood(int32_t foodId);
    void OnConfirmFoodCompletedDialog();
    void StartSpeedUpFoodProduction();
    bool IsSpeedUpFoodProduction() const { return Company().speedUPFoodProductionStartTick > 0; }
    int32_t GetSpeedUpFoodProductionLeftTime() const;

    // Airport objects (DataSysUserObjects.cpp).
    std::shared_ptr<PBContainerObject> GetContainerObj4Route(int32_t containerType, int32_t routeId) const;
    void SetRoute4Container(int32_t containerType, int32_t containerLevel, int32_t routeId);
    engine::List<int32_t> GetRoute4Container(int32_t containerType, int32_t containerLevel) const;
    bool UpgradeChildObject(PBContainerObject& containerObj, int32_t type, int32_t level);
    // -------------------------------------------------------------------------
    // ---- Progress: level, reviews, new game and loaded saves, offline earnings,
    // ---- offers, tasks, sign-in, packs, mails, campaigns, revenue events.

    // Company level (DataSysUserLevel.cpp).
    void OnCompanyLevelUp();
    bool CanShowBtns() const;

    // New game and loaded saves (DataSysUserNewGame.cpp).
    void CreateNewGame();
    void CreateInitObjects();
    void OnGameLoaded();
    void OnUserDataLoaded();

    // Offline earnings and incomes (DataSysUserOffline.cpp).
    void CalcOfflinePlayerBenefits(int32_t seconds);
    void ShowOfflineBenefitsDlg();
    void OnConfirmGetOfflineBenefits();
    void OnConfirmGetOfflineBenefitsByAd();
    void OnConfirmGetOfflineBenefitsDouble();
    int32_t TotalRouteIncome4Offline() const;
    // A day's estimated income of every route, without or with the ticket add-ons.
    int32_t TotalRouteIncome(bool bWithoutAddon) const;
    int32_t OfflineIncome4RealTimeMinute() const;
    int32_t MoneyCountOfAdv() const;
    int32_t CalcCityMoveCommonIncome() const;
    int32_t CalcCardGameReward(int32_t pairCount) const;
    engine::List<int32_t> GetFoodsInUse() const;
    void CalcCityMoveGetFood(int32_t& type, int32_t& count) const;

    // Advert and diamond offers (DataSysUserOffers.cpp).
    void OnConfirmMana2Coin();
    void OnAddMoneyDone4GetMoney();
    void OnCancelMana2Coin() {}
    void OnConfirmAdv2Coin();
    void OnCancelAdv2Coin() {}
    void OnAdv2CoinCompleted();
    void OnConfirmAdv2Mana();
    void OnAdv2ManaCompleted();
    void OnAddManaDone4GetDiamond(int32_t amount);
    void OnCancelAdv2Mana() {}
    void TryGetMoreDiamondByAdv();
    bool IsMoreDiamondAvailable(int32_t idx) const;
    void ShowAdv2PromotionDlg();
    void OnConfirmAdv2Promotion();
    void OnCancelAdv2Promotion() {}
    void ShowAdv2RecoverFatigueDlg();
    void OnConfirmAdv2RecoverFatigue();
    void ShowAdv2SaveTimeCardDlg();
    void OnConfirmAdv2SaveTimeCard();
    void OnCancelAdv2SaveTimeCard() {}
    void ShowSpeedUpDlg(int32_t category);
    void OnConfirmSpeedUpByAd();
    void OnSpeedUpByAdCompleted();
    void OnConfirmSpeedUpByMana();
    // The timed job a speed-up of this kind shortens: its start tick and its length in seconds
    // (null for a kind without a job), and the seconds it has left on the game clock.
    int32_t* SpeedUpJob(int32_t category, int64_t& startTick);
    int64_t SpeedUpTimeLeft(int32_t category);
    bool CanPlayRewardAd(const std::string& adName) const;
    std::string GetNewRewardAdTimeLeft(const std::string& adName) const;

    // Tasks and achievements (DataSysUserTasks.cpp).
    void GetCurrentMainTasks();
    int32_t GetTaskStatus(const MainTaskConfig& cfg) const;
    bool IsMainTaskDone(const MainTaskConfig& cfg) const;
    bool IsMainTaskRewardGot(int32_t id) const;
    void GotMainTaskReward(const MainTaskConfig& cfg);
    void GotAccumulateMainTaskReward();
    bool IsAccumulateMainTaskRewardReady() const;
    int32_t GetCommersialTaskStatus(const MainTaskConfig& cfg) const;
    bool IsCommersialTaskDone(const MainTaskConfig& cfg) const;
    // Recorded in the list of the campaign whose screen took the reward.
    void GotCommersialTaskReward(const MainTaskConfig& cfg, int32_t commersialCategory);
    void ReseCommersial1TaskStatus();
    void ReseCommersial2TaskStatus();
    int32_t GetDailyTaskStatus(const DailyTaskConfig& d) const { return 0; }
    void UpdateDailyTaskStatus(int32_t type, int32_t data) {}
    bool IsDailyTaskReady2GetReward(const DailyTaskConfig& d) const;
    bool IsDailyTaskRewardGot(const DailyTaskConfig& d) const;
    void GotDailyTaskReward(const DailyTaskConfig& d);
    int32_t GetDailyTaskNumberReady2GetReward() const;
    int32_t GetAchievementStatus(const AchievementConfig& a) const { return 0; }
    int32_t GetAchievementStatus(int32_t category, int32_t param) const { return 0; }
    bool IsAchievementDone(int32_t category, int32_t param, int32_t count) const { return count <= 0; }
    bool IsAchievementRewardGot(const AchievementConfig& a) const;
    void GotAchievementReward(const AchievementConfig& a);
    int32_t GetAchievementNumberReady2GetReward() const;
    int32_t GetAchievementNumberReady2GetRewardByTab(int32_t tab) const;
    void Check2ShowNewAchievementNotification(int32_t type, int32_t delta, int32_t param);

    // Sign-in, packs, mails, campaigns, revenue events (DataSysUserSignIn.cpp).
    void UpdateServerDateTime(int64_t dtTicks);
    void CalcSignIn();
    bool AnySignInRewardAvailable2Get() const;
    bool IsAnySignInOrNBReward2Get() const;
    int32_t GetAvailableSignInReward() const;
    void CreateTimeLimitPackList();
    std::shared_ptr<TimeLimitPack> GetCurrentTimeLimitPack() const;
    // The server's mail reply: keeps the mails this save's version may show, sorted.
    void SetMailList(const std::vector<std::shared_ptr<MailData>>& mails);
    void DeleteSingleMail(const std::shared_ptr<MailData>& mail);
    int32_t GetUnreadMailCount() const;
    void InitializeCommersials(engine::List<std::shared_ptr<CommersialInfo>> list) {
        availableCommersials = std::move(list);
    }
    bool IsCommersialInfoInitialized() const { return !availableCommersials.IsNull(); }
    std::shared_ptr<CommersialInfo> GetCommersialByCategory(int32_t category) const;
    // A campaign of the category is running at the server time.
    bool IsCommersialAvailable(int32_t category) const;
    void CreateFakeCommersials();
    void OnAdDone();
    void OnPurchaseDone(float price);
    void Check2SendCustomEvent();
    int32_t GetMaxInterstitialAdTimesPerDay() const;

private:
    // Sends an attribution event and forwards it to the platform side as "fbEvt".
    static void SendAttributionEvent(const std::string& name);

public:
    // ---- end of the progress block.

    // ---- What the screens, the scene, the guide and the online services ask ----
    // Each writes the saved record the way the asking view once did itself; the asker keeps
    // its own saves and refreshes (DataSysUserCommands*.cpp).
    // Rewards and events (DataSysUserCommandsRewards.cpp).
    // Pays a reward of money (kind 2), diamonds (3) or remote dice (8); false for any other kind.
    bool GrantCurrency(int32_t kind, int32_t count, int32_t coinWay, int32_t manaWay);
    // The VIP pass (kind 98) or the no-advert pass (99); other kinds grant nothing.
    void GrantPass(int32_t kind);
    // The week's sign-in of the event screen: today (the server's date) is taken.
    void TakeEventSignIn();
    // The sign-in calendar's slot is taken today (the server's date).
    void TakeSignInSlot(SignInRewardItemStatus& slot);
    void AddTigerMachineTicket();
    void AddTigerMachineTodayReward(int32_t reward);
    // A lottery spin: counted in the totals, the top sector counted apart.
    void CountLotterySpin(bool topReward);
    // The event screen's spin uses a ticket when there is one, else one of today's free spins.
    void UseEventLotterySpin(bool topReward);
    void ResetLotteryRound();
    void SetLoginDayRewardTaken(int32_t day);
    void StartCommersial1Edition(int32_t subType);
    void DealCommersial2Board(const engine::IntArray& board, const engine::IntArray& status);
    void StartCommersial2Edition(int32_t subType, const engine::IntArray& board, const engine::IntArray& status);
    // Turns a card (or a row's or a column's bonus cell) of the board face up.
    void TurnCommersial2Cell(int32_t idx);
    // A discount offer met: a new one starts its hour at `tick`; false when it is the one shown.
    bool OfferDiscount(int32_t id, int64_t tick);
    void SetDiscountChanceUsed(bool used);
    void TakeMoneyAdvert(int64_t tick);
    void RefillAccelerationPower();
    // Today's free diamonds; false when taken already.
    bool TakeTodayFreeMana();
    void MarkFreeUpgradeUsed();
    // Uses one of today's advert recruits of the quality (0-2).
    void UseAdvertRecruit(int32_t quality);
    // The starter training books, given once; false when given before.
    bool GiveStarterTrainBooks(int32_t count);
    // A training game started (kind 1 pilots, 2 hostesses); the day's last starts the cool-down.
    void UseTrainBookGame(int32_t kind);
    // Marks a guide done; the three of the route detail's tour are done together.
    void FinishGuide(int32_t gid);
    // Advert and purchase counts; each returns the count before.
    int32_t CountRewardedAdvert();
    void CountInterstitialAdvert();
    int32_t CountPurchaseToday();
    void RecordPurchase(const std::string& productId, float price);
    std::shared_ptr<PBIAPOrder> PlaceIAPOrder(const std::string& orderId, const std::string& productId,
                                              int32_t personId);
    void MarkOrderGranted(PBIAPOrder& order);

    // Settings and the debug tools (DataSysUserCommandsSettings.cpp).
    void MarkSettingNoticeRead();
    void SetMusicOn(bool on);
    void SetSoundOn(bool on);
    void SetHighQuality(bool on);
    void SetEnergyMode(bool on);
    void ToggleFlightStatus();
    void SetMainUIFoldBarExpanded(bool expanded);
    void SetLoginDays(int32_t days);
    void SetSkipAdvert(bool skip);
    void SetVipLevel(int32_t level);
    void ClearPurchases();
    void RaiseCompanyLevel();
    void CompleteNewRoute(int32_t routeId);
    void CompleteFoodResearch(int32_t foodId);

    // The world map's board (DataSysUserCommandsMap.cpp).
    // False when the city detail was entered before.
    bool MarkCityDetailEntered();
    // The remote-dice guide's one die, given when there is none.
    bool GiveGuideRemoteDie();
    void SetRouteCityTile(PBRoute& route, int32_t tile);
    void SetRouteCityEvent(PBRoute& route, int32_t location);
    void MarkRouteCityEventRead(PBRoute& route);
    void SetRouteExploration(PBRoute& route, int32_t exploration);
    // The pseudo-random draw of the board's object: misses counted, reset on a forced hit.
    void CountCityObjectMiss();
    void ResetCityObjectMisses();

    // Route crews and flights (DataSysUserCommandsRoutes.cpp).
    void SetFlightActive(PBFlight& flight, bool active);
    // Puts the member of crew on shift 1 or 2 of the route's pilots (kind 12003) or hostesses,
    // and empties the other shift.
    void MoveCrewToShift(PBRoute& route, int32_t kind, int32_t shift, std::shared_ptr<PBViewEmployee> member);

    // The scene's walkers and a downloaded game (DataSysUserCommandsScene.cpp).
    // The next walker's id; the list of walkers is made when there is none.
    uint32_t NewScenePassengerId();
    // A cloud game in place of this one: its player record, its clock and its walkers (none
    // when it has no list).
    void InstallRecords(std::shared_ptr<PBViewUser> vu, std::shared_ptr<GameTime> gt, std::shared_ptr<PBPassengers> p);

    // The world save slot in play (the screens save the record into it).
    static int32_t CurrentSaveSlot();

private:
    // What the service asks of the application around it (DataSysUserServices.cpp).
    static bool IAPEnabled();
    static int32_t ActiveStateId();
    static int64_t NowTicks();
    static std::string MutiText(const std::string& key);
    static void PlaySound(const std::string& name);

    // Saves the player file to the current slot.
    void SaveUser();
    // Books a spend in today's finance record.
    void BookCost(int32_t delta, int32_t wayId);
    DailyInfo* Today();

    // Routes by type for GetRoute, asked for every flight every world minute;
    // made again when the company or its number of routes changed.
    mutable std::unordered_map<int32_t, std::weak_ptr<PBRoute>> routeIndex_;
    mutable const PBViewCompany* routeIndexCompany_ = nullptr;
    mutable int routeIndexCount_ = -1;
    void IndexRoutes() const;
};
