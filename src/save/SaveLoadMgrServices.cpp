// What the save manager asks of the application around it: the player data
// service, the login manager's channel and user id, the data folder, the
// application version, the clock, the company's post-load steps, the strings,
// the settings store and the server senders. With the application running,
// its own pieces answer; without it, the values of `host()` stand in.
#include "model/GuideHooks.h"
#include "model/OnlineHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/AppHooks.h"
#include "app/Clock.h"
#include "app/SysUtil.h"
#include "design/StringResMgr.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

#include <filesystem>

SaveLoadMgr::Host* SaveLoadMgr::host() { return engine::Engine::CurrentOwned<Host>(); }

namespace {
// What stands in for the application: the current engine's host, else its first values.
const SaveLoadMgr::Host& StandIn() {
    static const SaveLoadMgr::Host kFirst{};
    const SaveLoadMgr::Host* h = SaveLoadMgr::host();
    return h ? *h : kFirst;
}
}  // namespace

bool SaveLoadMgr::HasApplication() { return RulesHooks::Application().HasGame(); }

std::shared_ptr<DataSysUser> SaveLoadMgr::UserSys() {
    DataSysMgr* dc = StandIn().dataControl;
    if (!dc && HasApplication()) dc = RulesHooks::Application().DataMgr();
    return dc ? dc->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
}

int32_t SaveLoadMgr::CurrentChannel() {
    return HasApplication() ? RulesHooks::Online().CurrentChannel() : StandIn().currentChannel;
}

engine::Text SaveLoadMgr::UserId3rdParty() {
    return HasApplication() ? engine::Text(RulesHooks::Online().UserId3rdParty()) : StandIn().userId3rdParty;
}

std::string SaveLoadMgr::AppVersion() { return HasApplication() ? SysUtil::appVersion : StandIn().appVersion; }

// The desktop is never the engine's editor.
bool SaveLoadMgr::IsEditor() { return HasApplication() ? false : StandIn().isEditor; }

std::string SaveLoadMgr::DataRoot() {
    if (HasApplication()) {
        // The engine's persistent data folder (DIR/res) is the save root.
        std::string root = engine::DataFolder::Current().persistentDataPath();
        if (root.empty() || root.back() != '/') root += '/';
        return root;
    }
    // The desktop's root sits beside the data folder; "x/../res" is resolved
    // here so the path works before "x" exists.
    std::string root = std::filesystem::path(StandIn().dataPath + "/../res/").lexically_normal().generic_string();
    if (root.empty() || root.back() != '/') root += '/';
    return root;
}

void SaveLoadMgr::ApplyLoadedSettings(bool guide, bool sound, bool music, int32_t frameRate) {
    if (Host* h = host()) {
        h->guideEnabled = guide;
        h->soundEnable = sound;
        h->musicEnable = music;
        h->targetFrameRate = frameRate;
    }
    if (!HasApplication()) return;
    RulesHooks::Guide().SetEnabled(guide);
    if (auto& app = RulesHooks::Application(); app.HasSound()) {
        app.SoundEnable(sound);
        app.MusicEnable(music);
    }
    engine::Time::targetFrameRate = frameRate;
}

// The company's post-load steps. Without the application (tests of the file
// handling alone) they are left out, so a file reads back exactly as written.
void SaveLoadMgr::UserOnGameLoaded(DataSysUser& user) {
    if (HasApplication()) user.OnGameLoaded();
}

void SaveLoadMgr::UserOnUserDataLoaded(DataSysUser& user) {
    if (HasApplication()) user.OnUserDataLoaded();
}

void SaveLoadMgr::ClockOnGameLoaded() {
    if (Host* h = host()) ++h->clockLoads;
    if (auto* clock = HasApplication() ? RulesHooks::Application().TimeClock() : nullptr) clock->OnGameLoaded();
}

void SaveLoadMgr::GetVersionCode(const std::string& version, int32_t& main, int32_t& sub, int32_t& minor) {
    main = sub = minor = 0;
    SysUtil::GetVersionCode(version, main, sub, minor);
}

// The text of a key in the current language; the key itself without the application.
std::string SaveLoadMgr::MutiText(const std::string& key) {
    if (auto* strings = HasApplication() ? RulesHooks::Application().Strings() : nullptr)
        return strings->GetMutiText(key);
    return key;
}

void SaveLoadMgr::SetIntPref(const std::string& key, int32_t value) {
    if (Host* h = host()) h->intPrefs[key] = value;
    if (HasApplication()) engine::Prefs::Current().SetInt(key, value);
}

// "saveChunk"; the request is also kept for the save manager's own tests, which run without an application.
void SaveLoadMgr::HttpSaveOnCloud(const std::string& openId, const std::string& bin1, const std::string& bin2,
                                  const std::string& bin3) {
    if (Host* h = host()) {
        h->sentAction = "saveChunk";
        h->sentFields = {{"bin1", bin1}, {"bin2", bin2}, {"bin3", bin3}, {"openId", openId}};
    }
    if (HasApplication()) RulesHooks::Online().SaveOnCloud(openId, bin1, bin2, bin3);
}

// "commitData", kept as above.
void SaveLoadMgr::HttpSendSaveFile(const std::string& bin1, const std::string& bin2, const std::string& bin3) {
    if (Host* h = host()) {
        h->sentAction = "commitData";
        h->sentFields = {{"bin1", bin1}, {"bin2", bin2}, {"bin3", bin3}};
    }
    if (HasApplication()) RulesHooks::Online().SendSaveFile(bin1, bin2, bin3);
}

// SettingFrame.DownloadCloudSaveCompleted: keeps the records for the confirmation.
void SaveLoadMgr::DownloadCloudSaveCompleted(std::shared_ptr<PBViewUser> user, std::shared_ptr<GameTime> time,
                                             std::shared_ptr<PBPassengers> passengers) {
    if (Host* h = host()) {
        h->cloudUser = user;
        h->cloudTime = time;
        h->cloudPassengers = passengers;
    }
    if (HasApplication()) ChangeNotices::Post(Change::CloudSave);
}
