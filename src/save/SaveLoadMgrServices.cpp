// Least bodies of what the save manager asks of the application, the login
// manager, the clock, the company post-load steps, the settings store and the
// server senders, until those pieces exist. Each keeps to the name of the
// operation it stands for.
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Log.h"

#include <cstdlib>

SaveLoadMgr::Host& SaveLoadMgr::host() {
    static Host h;
    return h;
}

std::shared_ptr<DataSysUser> SaveLoadMgr::UserSys() {
    auto* dc = host().dataControl;
    return dc ? dc->GetDataSys<DataSysUser>(10) : nullptr;
}

// DataSysUser.OnGameLoaded: the company's steps of a loaded game (not built yet).
void SaveLoadMgr::UserOnGameLoaded(DataSysUser&) {}

// DataSysUser.OnUserDataLoaded: for now the record's own repairs.
void SaveLoadMgr::UserOnUserDataLoaded(DataSysUser& user) {
    (void)user;
}

// Clock.OnGameLoaded.
void SaveLoadMgr::ClockOnGameLoaded() { ++host().clockLoads; }

// SysUtil.GetVersionCode: "1.1.14" as 1, 1, 14.
void SaveLoadMgr::GetVersionCode(const std::string& version, int32_t& main, int32_t& sub, int32_t& minor) {
    int32_t parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3 && start <= version.size(); ++i) {
        auto dot = version.find('.', start);
        parts[i] = std::atoi(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start).c_str());
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    main = parts[0];
    sub = parts[1];
    minor = parts[2];
}

// StringResMgr's text of a key: the key itself until the string table is wired.
std::string SaveLoadMgr::MutiText(const std::string& key) { return key; }

void SaveLoadMgr::SetIntPref(const std::string& key, int32_t value) { host().intPrefs[key] = value; }

// HttpSender.SaveOnCloud: "saveChunk".
void SaveLoadMgr::HttpSaveOnCloud(const std::string& openId, const std::string& bin1, const std::string& bin2,
                                  const std::string& bin3) {
    host().sentAction = "saveChunk";
    host().sentFields = {{"bin1", bin1}, {"bin2", bin2}, {"bin3", bin3}, {"openId", openId}};
}

// HttpSender.SendSaveFile: "commitData".
void SaveLoadMgr::HttpSendSaveFile(const std::string& bin1, const std::string& bin2, const std::string& bin3) {
    host().sentAction = "commitData";
    host().sentFields = {{"bin1", bin1}, {"bin2", bin2}, {"bin3", bin3}};
}

// SettingFrame.DownloadCloudSaveCompleted: keeps the records for the confirmation.
void SaveLoadMgr::DownloadCloudSaveCompleted(std::shared_ptr<PBViewUser> user, std::shared_ptr<GameTime> time,
                                             std::shared_ptr<PBPassengers> passengers) {
    host().cloudUser = std::move(user);
    host().cloudTime = std::move(time);
    host().cloudPassengers = std::move(passengers);
}
