#pragma once
// A kitchen line making one food, a portion at a time.
#include <cstdint>
#include <memory>

struct PBKitchenLine {
    static constexpr const char* kTypeName = "PBKitchenLine";

    int32_t id = 0;
    int32_t level = 0;
    int32_t foodId = 0;
    float timeAccumulated = 0.0f;
    int32_t foodCount = 0;

    template <class A>
    void Fields(A& a) {
        a("id", id);
        a("level", level);
        a("foodId", foodId);
        a("timeAccumulated", timeAccumulated);
        a("foodCount", foodCount);
    }

    static std::shared_ptr<PBKitchenLine> New() { return std::make_shared<PBKitchenLine>(); }
};
