/*
 * Ties a short-lived view to the player data service: the constructor binds the public references
 * to the service's own fields, and the other members hand their arguments to the service's
 * function of the same name and return its answer. The view holds no copy of the records, so a
 * reader sees the state of the moment, including changes made after the view was built. No rule or
 * null check is added on the way. The view owns nothing, and its references and pointer are valid
 * for as long as the service lives.
 */
#include "model/UserLookup.h"

#include "model/DataSysUser.h"
#include "model/ModelContext.h"

// Builds a fresh view per call. The reference members make the view copyable but not assignable,
// so a kept optional can't be assigned another view; call this again instead.
std::optional<UserLookup> UserLookup::Current() {
    DataSysUser* user = ModelContext::User();
    // No service means an empty optional rather than a view with dangling references, so callers
    // test the result before they use it.
    if (!user) return std::nullopt;
    return UserLookup(*user);
}

// Asks the context and not the service, so it can be called while Current() returns nothing.
int32_t UserLookup::CurrentSaveSlot() { return ModelContext::CurrentSaveSlot(); }

// The initialisers stand in the order the header declares the members, which is the order they run
// in. A reference member left out of this list doesn't compile, so a new field needs both its
// declaration and its binding. For the shared pointers the reference is to the service's pointer
// itself: a record replaced in the service shows through, and so does a null one.
UserLookup::UserLookup(DataSysUser& user)
    : viewUser(user.viewUser),
      existingPassengers(user.existingPassengers),
      gameTimeSaved(user.gameTimeSaved),
      charId(user.charId),
      serverDt(user.serverDt),
      allMails(user.allMails),
      flightReviews(user.flightReviews),
      flightReviewRoutes(user.flightReviewRoutes),
      flghtReviewPassengers(user.flghtReviewPassengers),
      currentTaskList(user.currentTaskList),
      availableCommersials(user.availableCommersials),
      signInRewards(user.signInRewards),
      energyRecoverString(user.energyRecoverString),
      notEnoughCoin_mana(user.notEnoughCoin_mana),
      notEnoughCoin_coin(user.notEnoughCoin_coin),
      discountInfoShownOnce(user.discountInfoShownOnce),
      user_(&user) {}

// Returns a non-const reference although the method is const, since the const covers the pointer
// and not the service behind it. A change made through the result lands in the service's record.
PBViewCompany& UserLookup::Company() const { return user_->Company(); }

int32_t UserLookup::GetPlayerLevel4FunctionalityOpen() const { return user_->GetPlayerLevel4FunctionalityOpen(); }

bool UserLookup::CanShowBtns() const { return user_->CanShowBtns(); }

int32_t UserLookup::GetMaxEnergy() const { return user_->GetMaxEnergy(); }

// Asks the service's operation, while the field notEnoughCoin_coin, different by one capital
// letter, reads the stored value. The same goes for the mana pair.
int32_t UserLookup::NotEnoughCoin_coin() const { return user_->NotEnoughCoin_coin(); }

int32_t UserLookup::NotEnoughCoin_mana() const { return user_->NotEnoughCoin_mana(); }

std::shared_ptr<PBRoute> UserLookup::GetRoute(int32_t type) const { return user_->GetRoute(type); }

std::shared_ptr<PBRoute> UserLookup::GetRouteByCity(int32_t cityId) const { return user_->GetRouteByCity(cityId); }

std::shared_ptr<RouteConfig> UserLookup::GetNextRouteConfig() const { return user_->GetNextRouteConfig(); }

std::shared_ptr<PBFlight> UserLookup::GetFlightById(int32_t id) const { return user_->GetFlightById(id); }

std::shared_ptr<PBAirPlane> UserLookup::GetAirPlaneById(int32_t id) const { return user_->GetAirPlaneById(id); }

std::shared_ptr<TimeLimitPack> UserLookup::GetCurrentTimeLimitPack() const { return user_->GetCurrentTimeLimitPack(); }

// The map comes by value, so changing it doesn't change the service's data.
std::map<int32_t, int32_t> UserLookup::GetAllAirPlaneInfo() const { return user_->GetAllAirPlaneInfo(); }

std::shared_ptr<PBContainerObject> UserLookup::GetContainerObject(int32_t type, int32_t level) const {
    return user_->GetContainerObject(type, level);
}

int32_t UserLookup::GetContainerObjectUnlockedLevel(int32_t type) const {
    return user_->GetContainerObjectUnlockedLevel(type);
}

std::shared_ptr<PBContainerObject> UserLookup::GetContainerObj4Route(int32_t containerType, int32_t routeId) const {
    return user_->GetContainerObj4Route(containerType, routeId);
}

bool UserLookup::IsRaisingPrice() const { return user_->IsRaisingPrice(); }

int32_t UserLookup::GetRaisingPriceLeftTime() const { return user_->GetRaisingPriceLeftTime(); }

int32_t UserLookup::TotalRouteIncome(bool bWithoutAddon) const { return user_->TotalRouteIncome(bWithoutAddon); }

int32_t UserLookup::CalcCardGameReward(int32_t pairCount) const { return user_->CalcCardGameReward(pairCount); }

int32_t UserLookup::CalcCityMoveCommonIncome() const { return user_->CalcCityMoveCommonIncome(); }

std::shared_ptr<PBViewEmployee> UserLookup::GetEmployeeByPeopleId(int32_t peopleId) const {
    return user_->GetEmployeeByPeopleId(peopleId);
}

bool UserLookup::IsEmployeeAlreadyRecruited(int32_t characterId) const {
    return user_->IsEmployeeAlreadyRecruited(characterId);
}

int32_t UserLookup::GetRecruitPrice() const { return user_->GetRecruitPrice(); }

bool UserLookup::CanGetNewEmployee(int32_t type, int32_t quality) const {
    return user_->CanGetNewEmployee(type, quality);
}

int32_t UserLookup::GetMaxTrainBookMoreTimes() const { return user_->GetMaxTrainBookMoreTimes(); }

bool UserLookup::IsAnyStaffMoodLow() const { return user_->IsAnyStaffMoodLow(); }

int32_t UserLookup::KitchenLineCount() const { return user_->KitchenLineCount(); }

std::shared_ptr<PBKitchenLine> UserLookup::GetKitchenLineById(int32_t id) const {
    return user_->GetKitchenLineById(id);
}

bool UserLookup::IsAnyKitchenLineFull() const { return user_->IsAnyKitchenLineFull(); }

// The vector is the caller's own, but its elements are shared pointers, so a change to a route
// through one reaches whoever else holds that route.
std::vector<std::shared_ptr<PBRoute>> UserLookup::GetAllRoutesUseFood(int32_t foodId) const {
    return user_->GetAllRoutesUseFood(foodId);
}

bool UserLookup::IsFoodResearched(int32_t foodId) const { return user_->IsFoodResearched(foodId); }

// The argument count picks the service's overload: this one takes no food, the next asks about a
// single food id.
bool UserLookup::IsResearchingFood() const { return user_->IsResearchingFood(); }

bool UserLookup::IsResearchingFood(int32_t foodId) const { return user_->IsResearchingFood(foodId); }

bool UserLookup::IsFoodReady2Research(int32_t foodId) const { return user_->IsFoodReady2Research(foodId); }

bool UserLookup::IsSpeedUpFoodProduction() const { return user_->IsSpeedUpFoodProduction(); }

int32_t UserLookup::GetSpeedUpFoodProductionLeftTime() const { return user_->GetSpeedUpFoodProductionLeftTime(); }

int32_t UserLookup::LowStorageFoodTypeCount() const { return user_->LowStorageFoodTypeCount(); }

// The result is 64 bits wide, unlike the other time-left lookups here; storing it in an int32_t
// could cut it.
int64_t UserLookup::SpeedUpTimeLeft(int32_t category) const { return user_->SpeedUpTimeLeft(category); }

bool UserLookup::CanPlayRewardAd(const std::string& adName) const { return user_->CanPlayRewardAd(adName); }

std::string UserLookup::GetNewRewardAdTimeLeft(const std::string& adName) const {
    return user_->GetNewRewardAdTimeLeft(adName);
}

int32_t UserLookup::MoneyCountOfAdv() const { return user_->MoneyCountOfAdv(); }

int32_t UserLookup::GetManaBoxCurrentReward() const { return user_->GetManaBoxCurrentReward(); }

bool UserLookup::IsMoreDiamondAvailable(int32_t idx) const { return user_->IsMoreDiamondAvailable(idx); }

// Takes the config by reference, so an entry of currentTaskList has to be dereferenced by the
// caller, who must know that it isn't null.
bool UserLookup::IsMainTaskDone(const MainTaskConfig& cfg) const { return user_->IsMainTaskDone(cfg); }

// Passes the status number on unchanged; it is no yes or no answer like the task checks around it.
int32_t UserLookup::GetCommersialTaskStatus(const MainTaskConfig& cfg) const {
    return user_->GetCommersialTaskStatus(cfg);
}

bool UserLookup::IsCommersialTaskDone(const MainTaskConfig& cfg) const { return user_->IsCommersialTaskDone(cfg); }

bool UserLookup::AnySignInRewardAvailable2Get() const { return user_->AnySignInRewardAvailable2Get(); }

bool UserLookup::IsAnySignInOrNBReward2Get() const { return user_->IsAnySignInOrNBReward2Get(); }

bool UserLookup::IsCommersialInfoInitialized() const { return user_->IsCommersialInfoInitialized(); }

std::shared_ptr<CommersialInfo> UserLookup::GetCommersialByCategory(int32_t category) const {
    return user_->GetCommersialByCategory(category);
}

bool UserLookup::IsCommersialAvailable(int32_t category) const { return user_->IsCommersialAvailable(category); }

int32_t UserLookup::GetUnreadMailCount() const { return user_->GetUnreadMailCount(); }
