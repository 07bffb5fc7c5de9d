#pragma once
// The shop data system: no state of its own.
#include "model/DataSys.h"

class DataSysShop : public DataSys {
public:
    explicit DataSysShop(int32_t id) : DataSys(id) {}
    // The clock calls it every real second, before the player data service.
    void UpdataPerSec(float delta) {}
};
