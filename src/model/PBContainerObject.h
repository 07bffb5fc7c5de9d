#pragma once
// An airport object: its type, level (or gate number), child part levels and served routes.
#include "engine/core/Containers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PBContainerObject {
    static constexpr const char* kTypeName = "PBContainerObject";

    int32_t type = 0;
    int32_t level = 0;
    engine::Dict<int32_t, int32_t> children;
    engine::List<int32_t> paramList;

    template <class A>
    void Fields(A& a) {
        a("type", type);
        a("level", level);
        a("children", children);
        a("paramList", paramList);
    }

    static std::shared_ptr<PBContainerObject> New() { return std::make_shared<PBContainerObject>(); }

    // Child parts and served routes (PBContainerObject.cpp).
    int32_t GetChildLevel(int32_t childType) const;
    // The served route types that have a route row; null when none are listed.
    engine::List<int32_t> GetAllRouteTypes() const;
    bool IsSupportRoute(int32_t routeType) const;
    // One line per activated flight of the served routes; null when none are listed.
    engine::List<std::string> GetFlightCityName() const;
};
