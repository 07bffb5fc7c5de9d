#pragma once
// The registry of the passengers in the airport scene, saved in its own file.
#include "engine/core/Containers.h"
#include "model/PBPassengerInfo.h"

#include <cstdint>
#include <memory>

struct PBPassengers {
    static constexpr const char* kTypeName = "PBPassengers";

    uint32_t lastId = 0;
    engine::Dict<uint32_t, std::shared_ptr<PBPassengerInfo>> allInfo;

    template <class A>
    void Fields(A& a) {
        a("lastId", lastId);
        a("allInfo", allInfo);
    }

    static std::shared_ptr<PBPassengers> New() {
        auto p = std::make_shared<PBPassengers>();
        p->allInfo = engine::Dict<uint32_t, std::shared_ptr<PBPassengerInfo>>::Empty();
        return p;
    }
};
