#pragma once
// The registry of the data systems by id.
class DataSysMgr {
public:
    DataSysMgr();
    void Start();
    void Update();
    void Shutdown();
};
