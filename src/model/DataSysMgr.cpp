/*
 * Maps ids to shared data systems and keeps a separate list of active ids in activation order.
 * Activity is judged by that list, not by the system's own flag, so calling a system's Active
 * directly does not make it active here.
 */
#include "model/DataSysMgr.h"

#include <algorithm>

DataSysMgr::DataSysMgr() : dataSysDic(engine::Dict<int32_t, std::shared_ptr<DataSys>>::Empty()) {}

void DataSysMgr::Register(std::shared_ptr<DataSys> mod) {
    if (!mod) return;
    // The id is read before the Add call, because that call moves the pointer away.
    int32_t id = mod->ID();
    dataSysDic.Add(id, std::move(mod));
}

void DataSysMgr::UnRegister(int32_t id) { dataSysDic.Remove(id); }

std::shared_ptr<DataSys> DataSysMgr::GetDataSys(int32_t id) const {
    if (auto* p = dataSysDic.Find(id)) return *p;
    return nullptr;
}

bool DataSysMgr::IsRegister(int32_t id) const { return dataSysDic.ContainsKey(id); }

void DataSysMgr::Active(int32_t id) {
    auto mod = GetDataSys(id);
    if (!mod || IsActive(id)) return;
    mod->Active();
    activeList.push_back(id);
}

void DataSysMgr::DeActive(int32_t id) {
    auto it = std::find(activeList.begin(), activeList.end(), id);
    if (it == activeList.end()) return;
    if (auto mod = GetDataSys(id)) mod->DeActive();
    activeList.erase(it);
}

bool DataSysMgr::IsActive(int32_t id) const {
    return std::find(activeList.begin(), activeList.end(), id) != activeList.end();
}

void DataSysMgr::Shutdown() {
    // The systems are called directly, since this class's DeActive would erase from the list being
    // walked. Release follows once all of them are inactive.
    for (int32_t id : activeList)
        if (auto mod = GetDataSys(id)) mod->DeActive();
    for (auto& [id, mod] : dataSysDic)
        if (mod) mod->Release();
    activeList.clear();
    dataSysDic.Clear();
}
