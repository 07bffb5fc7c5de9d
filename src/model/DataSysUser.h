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

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct MailData;
struct CommersialInfo;
class MainTaskConfig;
class DailyTaskConfig;
class AchievementConfig;

class DataSysUser : public DataSys {
public:
    using OnDataChangeServerBack = std::function<void()>;

    // One slot of the login reward list.
    struct SignInRewardItemStatus {
        std::shared_ptr<Reward> reward;
        int32_t day = 0;
        bool bAvaiable = false;
        bool bGot = false;
    };
    // A time-limited character pack of the first days.
    struct TimeLimitPack {
        int32_t startYear = 0;
        int32_t startMonth = 0;
        int32_t startDay = 0;
        int32_t totalDays = 0;
        engine::Text productId;
        int32_t charactrId = 0;
    };
    // One character of the legacy server character list; the service keeps none.
    struct SaveSlotInfo {
        int32_t charIndex = 0;
        engine::Text charName;
        int32_t mana = 0;
        int32_t coin = 0;
        engine::Text charId;
        bool bHasBin = false;
    };

    static inline int32_t secToNxtClock = -1;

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
    bool CheckEnoughMoney(int32_t cost);
    void SetMoneyDelta(int32_t delta);
    void OnChangeMoneyDone(int64_t totalMoney);
    void TryUseMoneyAndDiamond(int32_t deltaMoney, int32_t deltaDiamond);
    void OnChangeMoneyAndDiamondDone(int64_t totalMoney, int32_t totalDiamond);
    void TryMana2Money(int32_t diamond, int32_t money, int32_t debt);
    void OnExchangeMoneyDone(int32_t totalDiamond, int64_t totalMoney, int32_t totalDebt);

    // Mana.
    bool CheckEnoughMana(int32_t cost);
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
    bool CanPlayRewardAd(const std::string& adName) const;
    std::string GetNewRewardAdTimeLeft(const std::string& adName) const;

    // Tasks and achievements (DataSysUserTasks.cpp).
    void GetCurrentMainTasks();
    void CheckAnyCurrentTaskNewlyDone();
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
    void InitializeCommersials(engine::List<std::shared_ptr<CommersialInfo>> list) { availableCommersials = std::move(list); }
    bool IsCommersialInfoInitialized() const { return !availableCommersials.IsNull(); }
    std::shared_ptr<CommersialInfo> GetCommersialByCategory(int32_t category) const;
    // A campaign of the category is running at the server time.
    bool IsCommersialAvailable(int32_t category) const;
    void CreateFakeCommersials();
    void OnAdDone();
    void OnPurchaseDone(float price);
    void Check2SendCustomEvent();
    int32_t GetMaxInterstitialAdTimesPerDay() const;

    // Rules of other areas that these call (their own files).
    std::shared_ptr<PBRoute> GetRoute(int32_t routeType) const;
    std::shared_ptr<PBRoute> GetRouteByCity(int32_t cityId) const;
    void AddNewRoute(int32_t routeType);
    void OnNewRouteCompleted();
    void OnRouteAirPlaneRepairCompleted();
    void StartPromotionByAdv();
    void CalculateInvestIncome();
    std::shared_ptr<PBViewEmployee> GetEmployeeByPeopleId(int32_t peopleId) const;
    bool AddNewEmployee(int32_t peopleId);
    bool AssignPilot2Route(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route, int32_t crewIdx,
                           bool bForceNextDay);
    bool AssignHostress2Route(const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route,
                              int32_t crewIdx, bool bForceNextDay);
    void RecoverAllCrewFatigue();
    bool AddKitchenLine(int32_t defaultFoodId, bool bCheck);
    void KitchenWorkOffline(int32_t seconds);
    void OnResearchFoodCompleted();
    void OnTrainBook1GameCoolDownCompleted();
    void OnTrainBook2GameCoolDownCompleted();
    int32_t GetContainerObjectUnlockedLevel(int32_t type) const;

private:
    // Sends an attribution event and forwards it to the platform side as "fbEvt".
    static void SendAttributionEvent(const std::string& name);

public:
    // ---- end of the progress block.

private:
    // What the service asks of the application around it (DataSysUserServices.cpp).
    static bool IAPEnabled();
    static int32_t ActiveStateId();
    static int32_t CurrentSaveSlot();
    static int64_t NowTicks();
    static std::string MutiText(const std::string& key);
    static void PlaySound(const std::string& name);
    static bool IsFrameActive(int32_t frameId);
    static void ActiveFrame(int32_t frameId);

    // Saves the player file to the current slot.
    void SaveUser();
    // Books a spend in today's finance record.
    void BookCost(int32_t delta, int32_t wayId);
    DailyInfo* Today();
};
