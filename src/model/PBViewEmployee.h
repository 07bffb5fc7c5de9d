#pragma once
// A crew member. The route's crew slots hold the same objects as the company's list.
#include "engine/core/Containers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct PBViewEmployee {
    static constexpr const char* kTypeName = "PBViewEmployee";

    int32_t characterId = 0;
    int32_t routeId = 0;
    int32_t maxMood = 0;
    int32_t curMood = 0;
    int32_t daysLeft2Recover = 0;
    engine::Text eName;
    int32_t type = 0;
    int32_t level = 0;
    int32_t trainAddOn = 0;
    int32_t salaryAddOn = 0;

    // Not saved.
    std::vector<std::function<void()>> OnMoodLevelChange;

    template <class A>
    void Fields(A& a) {
        a("characterId", characterId);
        a("routeId", routeId);
        a("maxMood", maxMood);
        a("curMood", curMood);
        a("daysLeft2Recover", daysLeft2Recover);
        a("eName", eName);
        a("type", type);
        a("level", level);
        a("trainAddOn", trainAddOn);
        a("salaryAddOn", salaryAddOn);
    }

    static std::shared_ptr<PBViewEmployee> New() { return std::make_shared<PBViewEmployee>(); }
};
