// Route accessors the flight rules own; the least of them the progress rules read.
#include "model/PBRoute.h"

#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"

std::shared_ptr<RouteConfig> PBRoute::Cfg() const { return GameDesignHolder::Current().GetRouteConfig(type); }

std::string PBRoute::Name() const {
    auto cfg = Cfg();
    return cfg ? cfg->Name() : std::string();
}

int32_t PBRoute::ActivatedFlightCount() const {
    int32_t n = 0;
    for (const auto& f : flights)
        if (f && f->bActivated) ++n;
    return n;
}

int32_t PBRoute::GetConfigLevel(int32_t objectId) const {
    switch (objectId) {
        case 12001: return airplaneLevel;
        case 12002: return seatLeve;
        case 12005: return GetFoodConfigLevel();
        case 12006: return entertainmentLevel;
        default: return 0;
    }
}
