// Route economy: the least the level, review and offline rules read. The city
// bonuses, hotness, hostess skills and ticket add-ons come with the economy rules.
#include "model/PBRoute.h"

#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "model/ModelAccess.h"
#include "model/DataSysUser.h"

#include <algorithm>

int32_t PBRoute::GetPassengerCountPerDay() const {
    auto cfg = Cfg();
    return cfg ? cfg->initialPassengerCount : 0;
}

int32_t PBRoute::EstimatedIncome4Offline() const {
    auto cfg = Cfg();
    return cfg ? GetPassengerCountPerDay() * cfg->baseTicketPrice : 0;
}

int32_t PBRoute::SatisficationFromFoods() const {
    const auto& design = GameDesignHolder::Current();
    int32_t sum = 0;
    for (int32_t id : foodIds) {
        if (id == 0) continue;
        if (auto food = design.GetFoodById(id)) sum += food->effect;
    }
    return sum;
}

int32_t PBRoute::Satisfication() const {
    const auto& design = GameDesignHolder::Current();
    int32_t s = SatisficationFromFoods();
    if (auto seat = design.GetObjectLevelConfig(12002, seatLeve)) s += static_cast<int32_t>(seat->effectParam);
    if (auto ent = design.GetObjectLevelConfig(12006, entertainmentLevel)) s += static_cast<int32_t>(ent->effectParam);
    if (auto h = CurrentHostress())
        if (auto p = design.GetPeopleConfig(h->characterId)) s += p->charm;
    if (auto user = CurrentUserDataSys()) s += user->Company().GetSatisficationFromContainerObject();
    return s;
}

int32_t PBRoute::GetCitySpotLevel() const {
    return cityUpgradableItems.Count() > 2 ? cityUpgradableItems[2] : 0;
}

void PBRoute::CalcuateWeather() {
    if (cityWeather == 0) cityWeather = 1;
}
