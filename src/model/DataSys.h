#pragma once
// Base of the data systems: long-lived services that own a part of the player's state.
#include <cstdint>

class DataSys {
public:
    explicit DataSys(int32_t id) : id(id) {}
    virtual ~DataSys() = default;
    DataSys(const DataSys&) = delete;
    DataSys& operator=(const DataSys&) = delete;

    virtual void Active() { active = true; }
    virtual void DeActive() { active = false; }
    virtual void Release() {}
    virtual void Update() {}

    int32_t ID() const { return id; }
    bool IsActive() const { return active; }

protected:
    bool active = false;
    int32_t id = 0;
};
