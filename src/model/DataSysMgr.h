#pragma once
// The registry of data systems, by id. One object per id: the first registered stays.
#include "engine/core/Containers.h"
#include "model/DataSys.h"

#include <cstdint>
#include <memory>
#include <vector>

class DataSysMgr {
public:
    DataSysMgr();

    void Register(std::shared_ptr<DataSys> mod);
    // The removed object is neither deactivated nor released.
    void UnRegister(int32_t id);
    // Null when the id is not registered; callers test the class too.
    std::shared_ptr<DataSys> GetDataSys(int32_t id) const;
    template <class T>
    std::shared_ptr<T> GetDataSys(int32_t id) const {
        return std::dynamic_pointer_cast<T>(GetDataSys(id));
    }
    bool IsRegister(int32_t id) const;

    void Active(int32_t id);
    void DeActive(int32_t id);
    bool IsActive(int32_t id) const;

    void Start() {}
    void Update() {}
    // Deactivates the active systems in order, releases every one and empties the registry.
    void Shutdown();

    const std::vector<int32_t>& ActiveList() const { return activeList; }

    // Whether the factory must build the systems again: set by the login state at every
    // entry; nothing reads it.
    bool NeedReBuildDataSys = false;

private:
    std::vector<int32_t> activeList;
    engine::Dict<int32_t, std::shared_ptr<DataSys>> dataSysDic;
};
