#pragma once
// A read-only view of the player data service for the screens, widgets and scene
// objects that only read the player's state: the saved records the service holds and
// the lookups they ask it, each answered by the service's operation of the same name.
// It keeps the service's header out of those files, so a change to the service's rules
// rebuilds only the files that call them. Take one for the call at hand and drop it:
// it borrows the service.
#include "engine/core/Containers.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DataSysUser;
class MainTaskConfig;
class RouteConfig;
struct CommersialInfo;
struct GameTime;
struct MailData;
struct PBContainerObject;
struct PBFlight;
struct PBKitchenLine;
struct PBPassengers;
struct PBRoute;
struct PBViewCompany;
struct PBViewEmployee;
struct PBViewUser;
struct PBAirPlane;
struct SignInRewardItemStatus;
struct TimeLimitPack;

class UserLookup {
public:
    // The player data service of the run, or nothing before a login.
    static std::optional<UserLookup> Current();
    // The world save slot in play.
    static int32_t CurrentSaveSlot();

    explicit UserLookup(DataSysUser& user);

    // The service's saved records and fields, as it holds them.
    const std::shared_ptr<PBViewUser>& viewUser;
    const std::shared_ptr<PBPassengers>& existingPassengers;
    const std::shared_ptr<GameTime>& gameTimeSaved;
    const engine::Text& charId;
    const int64_t& serverDt;  // date-time ticks
    const engine::List<std::shared_ptr<MailData>>& allMails;
    const engine::List<int32_t>& flightReviews;
    const engine::List<int32_t>& flightReviewRoutes;
    const engine::List<int32_t>& flghtReviewPassengers;
    const engine::List<std::shared_ptr<MainTaskConfig>>& currentTaskList;
    const engine::List<std::shared_ptr<CommersialInfo>>& availableCommersials;
    const engine::List<std::shared_ptr<SignInRewardItemStatus>>& signInRewards;
    const engine::Text& energyRecoverString;
    const int32_t& notEnoughCoin_mana;
    const int32_t& notEnoughCoin_coin;
    const bool& discountInfoShownOnce;

    PBViewCompany& Company() const;

    // Function unlocks and buttons.
    int32_t GetPlayerLevel4FunctionalityOpen() const;
    bool CanShowBtns() const;
    int32_t GetMaxEnergy() const;
    int32_t NotEnoughCoin_coin() const;
    int32_t NotEnoughCoin_mana() const;

    // Routes, flights and airport objects.
    std::shared_ptr<PBRoute> GetRoute(int32_t type) const;
    std::shared_ptr<PBRoute> GetRouteByCity(int32_t cityId) const;
    std::shared_ptr<RouteConfig> GetNextRouteConfig() const;
    std::shared_ptr<PBFlight> GetFlightById(int32_t id) const;
    std::shared_ptr<PBAirPlane> GetAirPlaneById(int32_t id) const;
    std::map<int32_t, int32_t> GetAllAirPlaneInfo() const;
    std::shared_ptr<PBContainerObject> GetContainerObject(int32_t type, int32_t level) const;
    int32_t GetContainerObjectUnlockedLevel(int32_t type) const;
    std::shared_ptr<PBContainerObject> GetContainerObj4Route(int32_t containerType, int32_t routeId) const;
    bool IsRaisingPrice() const;
    int32_t GetRaisingPriceLeftTime() const;
    int32_t TotalRouteIncome(bool bWithoutAddon) const;
    int32_t CalcCardGameReward(int32_t pairCount) const;
    int32_t CalcCityMoveCommonIncome() const;

    // Crew.
    std::shared_ptr<PBViewEmployee> GetEmployeeByPeopleId(int32_t peopleId) const;
    bool IsEmployeeAlreadyRecruited(int32_t characterId) const;
    int32_t GetRecruitPrice() const;
    bool CanGetNewEmployee(int32_t type, int32_t quality) const;
    int32_t GetMaxTrainBookMoreTimes() const;
    bool IsAnyStaffMoodLow() const;

    // Kitchen and storage.
    int32_t KitchenLineCount() const;
    std::shared_ptr<PBKitchenLine> GetKitchenLineById(int32_t id) const;
    bool IsAnyKitchenLineFull() const;
    std::vector<std::shared_ptr<PBRoute>> GetAllRoutesUseFood(int32_t foodId) const;
    bool IsFoodResearched(int32_t foodId) const;
    bool IsResearchingFood() const;
    bool IsResearchingFood(int32_t foodId) const;
    bool IsFoodReady2Research(int32_t foodId) const;
    bool IsSpeedUpFoodProduction() const;
    int32_t GetSpeedUpFoodProductionLeftTime() const;
    int32_t LowStorageFoodTypeCount() const;

    // Adverts, offers, tasks, sign-in and campaigns.
    int64_t SpeedUpTimeLeft(int32_t category) const;
    bool CanPlayRewardAd(const std::string& adName) const;
    std::string GetNewRewardAdTimeLeft(const std::string& adName) const;
    int32_t MoneyCountOfAdv() const;
    int32_t GetManaBoxCurrentReward() const;
    bool IsMoreDiamondAvailable(int32_t idx) const;
    bool IsMainTaskDone(const MainTaskConfig& cfg) const;
    int32_t GetCommersialTaskStatus(const MainTaskConfig& cfg) const;
    bool IsCommersialTaskDone(const MainTaskConfig& cfg) const;
    bool AnySignInRewardAvailable2Get() const;
    std::shared_ptr<TimeLimitPack> GetCurrentTimeLimitPack() const;
    bool IsAnySignInOrNBReward2Get() const;
    bool IsCommersialInfoInitialized() const;
    std::shared_ptr<CommersialInfo> GetCommersialByCategory(int32_t category) const;
    bool IsCommersialAvailable(int32_t category) const;
    int32_t GetUnreadMailCount() const;

private:
    DataSysUser* user_;
};
