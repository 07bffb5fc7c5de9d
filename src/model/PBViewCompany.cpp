/*
 * Gives a new company its starting state and controls how its cash is changed and read.
 */
#include "model/PBViewCompany.h"

#include "design/GameConfig.h"

#include <cstdint>

std::shared_ptr<PBViewCompany> PBViewCompany::New() {
    auto c = std::make_shared<PBViewCompany>();
    c->allRoutes = decltype(c->allRoutes)::Empty();
    c->allAirPlanes = decltype(c->allAirPlanes)::Empty();
    c->allEmployees = decltype(c->allEmployees)::Empty();
    c->allObjects = decltype(c->allObjects)::Empty();
    c->foodsResearched = decltype(c->foodsResearched)::Empty();
    c->kitchenLines = decltype(c->kitchenLines)::Empty();
    c->foodStorage = decltype(c->foodStorage)::Empty();
    // The member defaults are 0, so a company made without New lacks these starting levels.
    c->foodStorageGridLevel = 1;
    c->foodStorageLevel = 1;
    c->energyRecoveryPerHour = 20.0f;
    c->trainBook1GameTimes = GameConfig::maxTrainBookGameTimes;
    c->trainBook2GameTimes = GameConfig::maxTrainBookGameTimes;
    return c;
}

void PBViewCompany::SetCash(int64_t value) {
    // Stored first, so handlers read the new amount. The event fires even when the value is
    // unchanged.
    cash = value;
    OnCashChange.Raise();
}

int32_t PBViewCompany::TotalCash() const {
    // A cash of 3000000000 is returned as 2147483647.
    if (cash > INT32_MAX) return INT32_MAX;
    if (cash < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(cash);
}
