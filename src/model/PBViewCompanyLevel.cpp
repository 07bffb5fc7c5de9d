// Company level and level standards.
#include "model/PBViewCompany.h"

#include "model/AppHooks.h"
#include "design/ObjectTypes.h"
#include "design/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/LevelConfig.h"
#include "design/ObjectLevelConfig.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/AnalyticsHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/OnlineHooks.h"
#include "save/SaveLoadMgr.h"

#include <cmath>

namespace {

// Levels whose reaching the attribution service hears of.
bool AttributedLevel(int32_t level) {
    switch (level) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 10: return true;
        default: return false;
    }
}
}  // namespace

std::string PBViewCompany::LevelStandard::StandardName(int32_t standard) {
    return StringResMgr::Current().GetMutiText("companyLvStandard_" + std::to_string(standard));
}

// Raises the company by one level at most per call, testing the row of the next level: at level 3
// it reads row 4. No such row means there is nothing higher to reach. A row with no standards
// passes at once, since the loop finds nothing to fail on.
bool PBViewCompany::CheckUpgradeLevel() {
    auto row = GameDesignHolder::Current().GetCompanyLevelConfig(currentLevel + 1);
    if (!row) return false;
    for (std::size_t i = 0; i < row->standards.size(); ++i) {
        // A row with fewer values than standards is not met on the missing ones.
        if (i >= row->values.size()) return false;
        if (GetLevelStandardCurrentValue(row->standards[i]) < row->values[i]) return false;
    }
    // The level goes up before the sound, the user's hook, the save and the notice, so they work
    // with the new value. Saving after OnCompanyLevelUp lets changes that hook makes to the saved
    // data go into the same save.
    ++currentLevel;
    if (currentLevel > 1) RulesHooks::Application().PlaySound("snd_upgrade");
    auto user = CurrentUserDataSys();
    if (user) user->OnCompanyLevelUp();
    SaveLoadMgr::SaveUserData(RulesHooks::Application().CurrentSaveSlot());
    ChangeNotices::Post(Change::LevelReached, currentLevel);
    if (AttributedLevel(currentLevel)) {
        const std::string name = "airline_" + std::to_string(currentLevel);
        RulesHooks::Analytics().SendAttributionEvent(name);
        RulesHooks::Online().SendToPlatform("fbEvt", {{"event", name}});
    }
    return true;
}

// Maps a standard to the live figure it is measured by. Most figures are recomputed from routes or
// objects on the call, while highestDayIncome is a stored field.
int32_t PBViewCompany::GetLevelStandardCurrentValue(int32_t standard) const {
    switch (standard) {
        case LevelStandard::routeCount: return allRoutes.Count();
        case LevelStandard::averageService: return AverageService();
        case LevelStandard::totalFlightCount: return TotalFlightCount();
        case LevelStandard::totalPassengerCount: return TotalPassengerPerDay();
        case LevelStandard::airPortContainerAverageLevel: return AverageAirportContainerLevel();
        case LevelStandard::highestTicketIncome: return highestDayIncome;
        case LevelStandard::decorationScore: return GetDecorationFromContainerObject();
        // An unknown standard counts as 0, so it is met only where the required value is 0 or
        // less.
        default: return 0;
    }
}

bool PBViewCompany::LevelStandardMet(int32_t standard, int32_t refValue) const {
    return GetLevelStandardCurrentValue(standard) >= refValue;
}

// Rounds the mean down: services of 80 and 75 give 77.5, so 77. The early return for an empty list
// keeps the division from having a zero divisor.
int32_t PBViewCompany::AverageService() const {
    if (allRoutes.empty()) return 0;
    int32_t sum = 0;
    for (const auto& r : allRoutes)
        if (r) sum += r->Satisfication();
    return static_cast<int32_t>(std::floor(static_cast<float>(sum) / static_cast<float>(allRoutes.Count())));
}

namespace {
// Shared mean for the route figures below, rounded down like AverageService and 0 without routes.
// A null route adds nothing to the sum but still counts in the divisor.
template <class F>
int32_t RouteAverage(const engine::List<std::shared_ptr<PBRoute>>& routes, F value) {
    if (routes.empty()) return 0;
    int32_t sum = 0;
    for (const auto& r : routes)
        if (r) sum += value(*r);
    return static_cast<int32_t>(std::floor(static_cast<float>(sum) / static_cast<float>(routes.Count())));
}
}  // namespace

int32_t PBViewCompany::AverageConfigLevel4AllRoutes() const {
    return RouteAverage(allRoutes, [](const PBRoute& r) { return r.GetRouteCfgAverageLevel(); });
}
int32_t PBViewCompany::AverageFlightCount4AllRoutes() const {
    return RouteAverage(allRoutes, [](const PBRoute& r) { return r.ActivatedFlightCount(); });
}
int32_t PBViewCompany::AverageCityInvestment4AllRoutes() const {
    return RouteAverage(allRoutes, [](const PBRoute& r) { return r.GetCityInvestPercent(); });
}

// Counts activated flights, not the whole flight list of a route, so a flight that isn't activated
// doesn't help towards the level standard.
int32_t PBViewCompany::TotalFlightCount() const {
    int32_t n = 0;
    for (const auto& r : allRoutes)
        if (r) n += r->ActivatedFlightCount();
    return n;
}

int32_t PBViewCompany::TotalPassengerPerDay() const {
    int32_t n = 0;
    for (const auto& r : allRoutes)
        if (r) n += r->GetPassengerCountPerDay();
    return n;
}

// Gives the highest level among the objects of this type, or 0 if the type has no list or its list
// holds no object.
int32_t PBViewCompany::GetContainerObjectUnlockedLevel(int32_t type) const {
    const auto* list = allObjects.Find(type);
    int32_t best = 0;
    if (list)
        for (const auto& o : *list)
            if (o && o->level > best) best = o->level;
    return best;
}

// Takes the best desk and the best gate, not the mean over every object. Levels 3 and 4 give 3.5,
// so 3; with no gate at all, a desk of level 5 gives 2.
int32_t PBViewCompany::AverageAirportContainerLevel() const {
    int32_t d = GetContainerObjectUnlockedLevel(ObjectType::CheckInDesk);
    int32_t g = GetContainerObjectUnlockedLevel(ObjectType::BoardingGate);
    return static_cast<int32_t>(std::floor(static_cast<float>(d + g) * 0.5f));
}

// A missing row and a negative rivalService both come out as 0.
int32_t PBViewCompany::AverageServiceOfRival() const {
    auto row = GameDesignHolder::Current().GetCompanyLevelConfig(currentLevel);
    return row && row->rivalService > 0 ? row->rivalService : 0;
}

// An object's children score by their own type and level, on top of the object itself. A missing
// level row adds nothing for that object or child, but the children are still visited when the
// parent's row is missing.
int32_t PBViewCompany::GetDecorationFromContainerObject() const {
    const auto& design = GameDesignHolder::Current();
    float sum = 0.0f;
    for (const auto& [type, list] : allObjects) {
        for (const auto& o : list) {
            if (!o) continue;
            if (auto row = design.GetObjectLevelConfig(o->type, o->level))
                sum += static_cast<float>(row->DecorationScore());
            for (const auto& [childType, childLevel] : o->children)
                if (auto row = design.GetObjectLevelConfig(childType, childLevel))
                    sum += static_cast<float>(row->DecorationScore());
        }
    }
    return static_cast<int32_t>(sum);
}
