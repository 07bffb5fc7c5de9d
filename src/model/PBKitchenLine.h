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

    // Line figures and operations (PBKitchenLine.cpp).
    int32_t MaxCount() const;
    float ProduceSpeedAddOnFromLevel() const;
    float Time4OneFood() const;
    float ProductRatio() const;
    bool CanUpgrade() const;
    bool Upgrade();
    bool IsFull() const { return foodCount >= MaxCount(); }
    float StoragePercent() const;
    void ProduceOne();
    // Offers coef x the waiting portions to the storage; the amount stored, 0 when refused.
    int32_t Transfer2Storage(int32_t coef);
    void ChangeFood(int32_t newFoodId);
};
