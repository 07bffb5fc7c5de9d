#pragma once
// The registry of the passengers in the airport scene, saved in its own file.
#include "engine/core/Containers.h"
#include "model/PBPassengerInfo.h"

#include <cstdint>
#include <memory>

class DataSysUser;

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

    // Registry operations (PBPassengers.cpp). Adding and removing write the passenger file.
    uint32_t CreateId() { return ++lastId; }
    void AddPassenger(const std::shared_ptr<PBPassengerInfo>& info);
    void RemovePassenger(const PBPassengerInfo& info);
    int32_t ValidPassengerCount() const;
    // False when no scene takes them or an error stopped the restore (shown in the common dialog).
    bool OnGameSceneInitialized();

    // A passenger file above this size is runaway growth: it is deleted unread.
    static constexpr int64_t kMaxFileBytes = 500000;
    static bool IsFileTooLarge(int64_t bytes) { return bytes > kMaxFileBytes; }
    // The clean-up of a registry read from the passenger file, before it is
    // installed: the leavers go, a boarder whose flight is no longer boarding walks out.
    void CorrectLoaded(DataSysUser& user);
};
