#include "model/DataSysMgr.h"

DataSysMgr::DataSysMgr() = default;
void DataSysMgr::Start() {}
void DataSysMgr::Update() {}
void DataSysMgr::Shutdown() {}
