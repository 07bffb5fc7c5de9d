/*
 * Turns a main-task row into its display text and icon, and decides whether it can be offered and
 * where it sorts. Name() fills the row's text with names found through the current
 * GameDesignHolder, while IsAvailable() and Compare() ask the DesignRuntime hooks about the
 * player's progress. What param means depends on category: it may be an object, a route or a food
 * id. The hooks are tested before use, so the class also works before they are set.
 */
#include "design/MainTaskConfig.h"

#include "design/DesignRuntime.h"
#include "design/DesignText.h"
#include "design/GameDesignHolder.h"

std::string MainTaskConfig::Name() const {
    const GameDesignHolder& h = GameDesignHolder::Current();
    const std::string text = DesignText::Get(name);
    // Looked up for each category, even where param is no route id; the lambdas below turn a null
    // route into an empty name instead of failing.
    auto route = h.GetRouteConfig(param);
    auto routeName = [&] { return route ? route->Name() : std::string(); };
    auto cityName = [&] {
        auto c = route ? h.GetCityById(route->endCity) : nullptr;
        return c ? c->Name() : std::string();
    };
    // Here count is the level wanted: with category 14 and count 3, the second name is that of
    // object 12001 at level 3.
    auto levelName = [&](int32_t objectId) {
        auto row = h.GetObjectLevelConfig(objectId, count);
        return row ? row->Name() : std::string();
    };
    const std::string n = std::to_string(count);
    using T = DesignText;
    switch (category) {
        case 1: return T::Format(text, {levelName(param)});
        case 2:
        case 502:
        case 503:
        case 504:
        case 505:
        case 506: return T::Format(text, {n});
        case 3: return T::Format(text, {cityName(), n});
        case 10: return T::Format(text, {routeName()});
        case 11: return T::Format(text, {routeName(), n});
        case 14: return T::Format(text, {routeName(), levelName(12001)});
        case 15: return T::Format(text, {routeName(), levelName(12002)});
        case 17: return T::Format(text, {routeName(), levelName(12006)});
        case 16:
        case 30:
        case 31: return T::Format(text, {cityName()});
        case 20: return T::Format(text, {cityName(), levelName(13001)});
        case 21: return T::Format(text, {cityName(), levelName(13002)});
        case 22: return T::Format(text, {cityName(), levelName(13003)});
        case 23: return T::Format(text, {cityName(), levelName(13004)});
        case 35: {
            auto f = h.GetFoodById(param);
            return T::Format(text, {f ? f->Name() : std::string()});
        }
        default: return text;
    }
}

std::string MainTaskConfig::IconSpriteName() const {
    switch (category) {
        case 1: return "icon_build";
        case 10:
        case 11: return "icon_route";
        case 14: return "icon_12001";
        case 15: return "icon_12002";
        case 16:
        case 35:
        case 36:
        case 37: return "icon_12005";
        case 17: return "icon_12006";
        case 20: return "icon_13001";
        case 21:
        case 501: return "icon_13002";
        case 22: return "icon_spot";
        case 23: return "icon_13004";
        case 30:
        case 32: return "icon_12003";
        case 31:
        case 33: return "icon_12004";
        case 502: return "advertisement";
        case 503: return "shop";
        case 504: return "icon_map";
        case 505: return "icon_manage";
        case 506: return "icon_plus";
        default: return "icon_task";
    }
}

// Without the companyLevel hook no task is available.
bool MainTaskConfig::IsAvailable() const {
    if (!DesignRuntime::companyLevel) return false;
    if (DesignRuntime::companyLevel() < level || !bOpen) return false;
    // The spot check blocks only when the hook reports a level for param. With cityLevel 2, a
    // reported 1 refuses the task, but a route with no reported level passes.
    if (cityLevel > 0 && DesignRuntime::routeSpotLevel) {
        int32_t spot = 0;
        if (DesignRuntime::routeSpotLevel(param, spot) && spot < cityLevel) return false;
    }
    return true;
}

// Higher priority comes first, then done before not done, then the smaller id. Priorities 5 and 3
// give -1 whatever the done states are. Without the done hook all rows compare equal, even where
// priorities differ.
int MainTaskConfig::Compare(const MainTaskConfig& a, const MainTaskConfig& b) {
    if (!DesignRuntime::isMainTaskDone) return 0;
    if (a.priority != b.priority) return a.priority > b.priority ? -1 : 1;
    const bool da = DesignRuntime::isMainTaskDone(a), db = DesignRuntime::isMainTaskDone(b);
    if (da != db) return da ? -1 : 1;
    return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}
