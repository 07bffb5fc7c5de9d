// The company's wage and fuel figures, read by the day change and the daily finance screen.
#include "model/PBViewCompany.h"

#include "design/GameDesignHolder.h"
#include "design/ObjectTypes.h"
#include "design/ObjectLevelConfig.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

// Adds up the company's wages and fuel figures from its employees and routes, skipping null
// entries. TodayFuelPrice reads the first daily record of the current user and gives 0 when there
// is none, which turns EstimatedFuelCost into 0 as well.
int32_t PBViewCompany::TotalSalary() const {
    int32_t total = 0;
    for (const auto& e : allEmployees)
        if (e) total += e->Salary();
    return total;
}

int32_t PBViewCompany::TodayFuelPrice() const {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser || user->viewUser->dailyInfos.empty() || !user->viewUser->dailyInfos[0]) return 0;
    return user->viewUser->dailyInfos[0]->fuelPrice;
}

int32_t PBViewCompany::GetLastDayFuelCost() const {
    int32_t total = 0;
    for (const auto& r : allRoutes)
        if (r) total += r->lastDayFuelCost;
    return total;
}

// Adds effectParam3 of the plane's level row once per flight, then multiplies by today's price: 3
// flights at 20 units and a price of 5 give 300.
int32_t PBViewCompany::EstimatedFuelCost() const {
    const auto& design = GameDesignHolder::Current();
    int32_t units = 0;
    for (const auto& r : allRoutes) {
        if (!r) continue;
        auto row = design.GetObjectLevelConfig(ObjectType::Aeroplane, r->airplaneLevel);
        if (!row) continue;
        for (const auto& f : r->flights)
            if (f) units += row->effectParam3;
    }
    return units * TodayFuelPrice();
}
