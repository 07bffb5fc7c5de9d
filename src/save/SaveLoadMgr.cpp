#include "save/SaveLoadMgr.h"
#include "save/LoadUserDataResult.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/DataSysUser.h"
#include "model/PBPassengers.h"
#include "save/SaveQueue.h"
#include "save/SaveSerializer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace {
// Calls in the current engine's run, for tests that check when the game saves
// and for the run's last passenger save; none are counted with no engine current.
struct SaveCounts {
    int userSaves = 0;
    int timeSaves = 0;
    int passengerSaves = 0;
    int bakSaves = 0;
    // Encodes of the player record (its file and its backup), and those that gave
    // the bytes of the one before: a frame that asked for a save without a change.
    int64_t playerEncodes = 0;
    int64_t playerEncodesUnchanged = 0;
    // Shared with the write that takes them: a player file of tens of kilobytes,
    // encoded hundreds of times a game day, is not copied for the count.
    std::shared_ptr<const std::string> lastPlayerBytes;
};
SaveCounts* Counts() { return engine::Engine::CurrentOwned<SaveCounts>(); }
const SaveCounts& CountsRead() {
    static const SaveCounts kNone{};
    const SaveCounts* c = engine::Engine::CurrentFound<SaveCounts>();
    return c ? *c : kNone;
}

const char* ChannelFolder(int32_t channelId) {
    switch (channelId) {
        case 0: return "guest/";
        case 1: return "google/";
        case 2: return "qq/";
        case 3: return "wx/";
        case 4: return "appStore/";
        case 5: return "fb/";
        default: return "";
    }
}

engine::FileSystem& Fs() { return engine::FileSystem::Current(); }

template <class R>
bool ReadRecord(const std::string& path, std::shared_ptr<R>& out, std::string& error) {
    std::string bytes;
    if (!Fs().ReadAll(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    return SaveSerializer::Deserialize(bytes, out, &error);
}

// Save folders already made or seen, so a save does not check its folder each
// time; a write that fails for a folder gone since makes it again once. Kept by
// the current engine for its run; with none current each save checks its folder.
struct KnownFolderCache {
    std::set<std::string> known;
    uint64_t knownFs = 0;
};
std::set<std::string>* KnownFolders() {
    KnownFolderCache* cache = engine::Engine::CurrentOwned<KnownFolderCache>();
    if (!cache) return nullptr;
    if (cache->knownFs != Fs().Id()) {
        cache->known.clear();
        cache->knownFs = Fs().Id();
    }
    return &cache->known;
}

void EnsureFolder(const std::string& folder) {
    std::set<std::string>* known = KnownFolders();
    if (known && known->count(folder)) return;
    if ((Fs().DirectoryExists(folder) || Fs().CreateDirectories(folder)) && known) known->insert(folder);
}

// Writes a file of a save folder; the folder is made again when it went away.
template <class W>
bool WriteInFolder(const std::string& folder, W write) {
    EnsureFolder(folder);
    if (write()) return true;
    if (Fs().DirectoryExists(folder)) return false;
    if (std::set<std::string>* known = KnownFolders()) known->erase(folder);
    EnsureFolder(folder);
    return write();
}

// Whether the file already holds exactly `bytes`: a flushed file written again
// with what it holds would cost a sync to the disk and change nothing.
bool HoldsAlready(engine::FileSystem& fs, const std::string& path, const std::string& bytes) {
    if (fs.FileSize(path) != static_cast<int64_t>(bytes.size())) return false;
    std::string held;
    return fs.ReadAll(path, held) && held == bytes;
}
bool HoldsAlready(const std::string& path, const std::string& bytes) { return HoldsAlready(Fs(), path, bytes); }

// The save worker's form of WriteInFolder, files alone: the folder was made on the game
// thread, and is made again here when it went away since.
bool WriteInFolder(engine::FileSystem& fs, const std::string& folder, const std::function<bool()>& write) {
    return write() || (!fs.DirectoryExists(folder) && fs.CreateDirectories(folder) && write());
}

// A flushed file's write as the save worker does it. Returns the error text.
std::string WriteFlushed(engine::FileSystem& fs, const std::string& folder, const std::string& path,
                         const std::string& bytes) {
    if (HoldsAlready(fs, path, bytes)) return {};
    if (WriteInFolder(fs, folder, [&] { return fs.WriteAtomic(path, bytes, true); })) return {};
    return "cannot write " + path;
}

// The two backup files, restored together: both new files are written and flushed
// before either old one is replaced, so a failed write keeps the old pair. A file
// that holds its new bytes already stays as it is. `inFolder` makes the folder again
// when a write failed because it went away. Returns the error text.
std::string WriteBackupPair(engine::FileSystem& fs, const std::string& folder, const std::string& data,
                            const std::string& dataBytes, const std::string& time, const std::string& timeBytes,
                            const std::function<bool(const std::function<bool()>&)>& inFolder) {
    const bool newData = !HoldsAlready(fs, data, dataBytes), newTime = !HoldsAlready(fs, time, timeBytes);
    if (!newData && !newTime) return {};
    std::string error;
    if (!inFolder([&] {
            return (!newData || fs.WriteAllFlushed(data + ".tmp", dataBytes)) &&
                (!newTime || fs.WriteAllFlushed(time + ".tmp", timeBytes));
        }))
        error = "cannot write " + folder + " backup files";
    else if (newData && !fs.Rename(data + ".tmp", data)) error = "cannot replace " + data;
    else if (newTime && !fs.Rename(time + ".tmp", time)) error = "cannot replace " + time + " after " + data;
    if (!error.empty()) {
        fs.Remove(data + ".tmp");
        fs.Remove(time + ".tmp");
    }
    return error;
}

void NotePlayerEncode(const std::shared_ptr<const std::string>& bytes) {
    SaveCounts* c = Counts();
    if (!c) return;
    ++c->playerEncodes;
    if (c->lastPlayerBytes && *bytes == *c->lastPlayerBytes) ++c->playerEncodesUnchanged;
    c->lastPlayerBytes = bytes;
}

// Takes a record's bytes now; the write replaces the file with them, and the
// player file and the backups are flushed to disk before the rename. A failure
// is logged as `what` and, with `toast`, shown.
template <class R>
SaveQueue::Capture CaptureRecord(std::shared_ptr<R> record, std::string folder, std::string path, bool flush,
                                 const char* what, bool toast,
                                 void (*encoded)(const std::shared_ptr<const std::string>&) = nullptr) {
    return [record = std::move(record), folder = std::move(folder), path = std::move(path), flush, what, toast,
            encoded]() -> SaveQueue::Write {
        auto report = [what, toast](const std::string& error) {
            engine::Log::Error("save: {} not written: {}", what, error);
            if (toast) RulesHooks::Dialogs().ShowToast("Exception: " + error);
        };
        std::string encodedBytes, error;
        if (!SaveSerializer::Serialize(record, encodedBytes, &error)) {
            report(error);
            return nullptr;
        }
        auto bytes = std::make_shared<const std::string>(std::move(encodedBytes));
        if (encoded) encoded(bytes);
        return [bytes = std::move(bytes), folder, path, flush, report] {
            if (flush) {
                // The disk's wait goes to the save worker where the queue lets it.
                EnsureFolder(folder);
                auto job = [fs = engine::FileSystem::CurrentShared(), folder, path, bytes] {
                    return WriteFlushed(*fs, folder, path, *bytes);
                };
                auto done = [report](const std::string& error) {
                    if (!error.empty()) report(error);
                };
                if (SaveQueue::WriteInBackground(std::move(job), std::move(done))) return true;
            }
            if (flush && HoldsAlready(path, *bytes)) return true;
            if (WriteInFolder(folder, [&] { return Fs().WriteAtomic(path, *bytes, flush); })) return true;
            report("cannot write " + path);
            return false;
        };
    };
}

// The same, but the bytes are taken only when the file is written: for the
// passenger file, asked for every frame while many walk, whose state taken at
// every frame's end would cost more than the frames themselves. It holds the
// walkers as they stand when written, and the points that write whatever waits
// (a run's end, a snapshot) ask for it again first, so what it ends with does
// not depend on when the interval let a write through.
template <class R>
SaveQueue::Capture CaptureRecordWhenWritten(std::shared_ptr<R> record, std::string folder, std::string path,
                                            const char* what) {
    return
        [record = std::move(record), folder = std::move(folder), path = std::move(path), what]() -> SaveQueue::Write {
            return [record, folder, path, what] {
                std::string bytes, error;
                if (!SaveSerializer::Serialize(record, bytes, &error)) {
                    engine::Log::Error("save: {} not written: {}", what, error);
                    return false;
                }
                if (WriteInFolder(folder, [&] { return Fs().WriteAtomic(path, bytes, false); })) return true;
                engine::Log::Error("save: {} not written: cannot write {}", what, path);
                return false;
            };
        };
}
}  // namespace

// ---- paths ----

namespace {
// Pieces 2 and 3 of the save root; a null id adds no user-id folder.
std::string ChannelAndUserFolder(int32_t channelId, const engine::Text& uid) {
    std::string s = ChannelFolder(channelId);
    if (!uid.IsNull()) s += uid.str() + "/";
    return s;
}
}  // namespace

bool SaveLoadMgr::UserIdUsable(const engine::Text& uid) {
    // The id comes from a login reply or the settings store: anything but a
    // plain folder name ("..", separators) could lead outside the data root.
    if (uid.IsNull() || engine::IsPlainFileName(uid.str())) return true;
    engine::Log::Error("save: the user id \"{}\" is not a plain folder name; no save folder for it", uid.str());
    return false;
}

std::string SaveLoadMgr::GetSaveFolderNameByChannelAndUID(int32_t channelId, const std::string& uid) {
    if (!UserIdUsable(uid)) return "";
    return ChannelAndUserFolder(channelId, uid);
}

std::string SaveLoadMgr::GetSaveFolderNameByChannel(int32_t channelId, bool bUID) {
    const engine::Text uid = bUID ? UserId3rdParty() : engine::Text(nullptr);
    if (!UserIdUsable(uid)) return "";
    return ChannelAndUserFolder(channelId, uid);
}

std::string SaveLoadMgr::GetLocalDataPathStr(bool bChannelInfo, bool bUID) {
    if (!bChannelInfo) return DataRoot() + "save/";
    const engine::Text uid = bUID ? UserId3rdParty() : engine::Text(nullptr);
    if (!UserIdUsable(uid)) return "";
    return DataRoot() + ChannelAndUserFolder(CurrentChannel(), uid) + "save/";
}

std::string SaveLoadMgr::GetLocalDataPath(bool bChannelInfo, bool bUID) {
    std::string s = GetLocalDataPathStr(bChannelInfo, bUID);
    if (!s.empty()) EnsureFolder(s);
    return s;
}

std::string SaveLoadMgr::GetLocalDataPathStr(int32_t channelId) {
    const engine::Text uid = UserId3rdParty();
    if (!UserIdUsable(uid)) return "";
    return DataRoot() + ChannelAndUserFolder(channelId, uid) + "save/";
}

std::string SaveLoadMgr::GetLocalDataPathStrWithChannelAndUID(int32_t channelId, const std::string& uid) {
    if (!UserIdUsable(uid)) return "";
    return DataRoot() + ChannelAndUserFolder(channelId, uid) + "save/";
}

std::string SaveLoadMgr::SlotFolder(int32_t worldSaveSlot) {
    const std::string root = GetLocalDataPath(true, true);
    if (root.empty()) return "";
    return root + "World" + std::to_string(worldSaveSlot) + "/";
}

// ---- saving ----
// A save names its record now; `SaveQueue` takes its bytes at the end of the
// frame it was asked in (at once outside a frame) and writes them when due.

bool SaveLoadMgr::SaveUserData(int32_t worldSaveSlot) {
    if (SaveCounts* c = Counts()) ++c->userSaves;
    auto sys = UserSys();
    if (!sys || !sys->viewUser) {
        RulesHooks::Dialogs().ShowCommonDialog("user data is null", nullptr);
        return false;
    }
    const std::string folder = SlotFolder(worldSaveSlot);
    if (folder.empty()) return false;  // refused user id, logged
    const std::string path = folder + "myData.sav";
    return SaveQueue::Request({path},
                              CaptureRecord(sys->viewUser, folder, path, true, "player file", true, NotePlayerEncode));
}

bool SaveLoadMgr::SaveGameTime(int32_t worldSaveSlot) {
    if (SaveCounts* c = Counts()) ++c->timeSaves;
    auto sys = UserSys();
    if (!sys || !sys->gameTimeSaved) {
        RulesHooks::Dialogs().ShowCommonDialog("time data is null", nullptr);
        return false;
    }
    const std::string folder = SlotFolder(worldSaveSlot);
    if (folder.empty()) return false;  // refused user id, logged
    const std::string path = folder + "myTime.sav";
    return SaveQueue::Request({path}, CaptureRecord(sys->gameTimeSaved, folder, path, false, "time file", true));
}

bool SaveLoadMgr::SavePassengerData(int32_t worldSaveSlot) {
    if (SaveCounts* c = Counts()) ++c->passengerSaves;
    const std::string folder = SlotFolder(worldSaveSlot);
    if (folder.empty()) return false;  // refused user id, logged
    EnsureFolder(folder);
    auto sys = UserSys();
    if (!sys || !sys->existingPassengers) return false;
    const std::string path = folder + "passengers.sav";
    // Asked for every second while passengers walk: a failure is only logged.
    return SaveQueue::Request({path},
                              CaptureRecordWhenWritten(sys->existingPassengers, folder, path, "passenger file"));
}

bool SaveLoadMgr::SaveBak() {
    if (SaveCounts* c = Counts()) ++c->bakSaves;
    auto sys = UserSys();
    if (!sys || !sys->viewUser) {
        RulesHooks::Dialogs().ShowCommonDialog("user data is null", nullptr);
        return false;
    }
    if (!sys->gameTimeSaved) {
        // A null stamp would replace a good time backup with an unusable one.
        RulesHooks::Dialogs().ShowCommonDialog("time data is null", nullptr);
        return false;
    }
    const std::string root = GetLocalDataPath(true, true);
    if (root.empty()) return false;  // refused user id, logged
    const std::string folder = root + "World0/";
    const std::string data = folder + "myData.bak", time = folder + "myTime.bak";
    // The backup is the game as it stands now (a day change, a completed route
    // or research): its bytes are taken at once, whenever they reach the disk.
    std::string dataBytes, timeBytes, error;
    if (!SaveSerializer::Serialize(sys->viewUser, dataBytes, &error) ||
        !SaveSerializer::Serialize(sys->gameTimeSaved, timeBytes, &error)) {
        engine::Log::Error("save: backup not written: {}", error);
        RulesHooks::Dialogs().ShowToast("Exception: " + error);
        return false;
    }
    auto held = std::make_shared<const std::string>(std::move(dataBytes));
    NotePlayerEncode(held);
    SaveQueue::Write write = [held = std::move(held), timeBytes = std::move(timeBytes), folder, data, time] {
        auto failed = [](const std::string& error) {
            engine::Log::Error("save: backup not written: {}", error);
            RulesHooks::Dialogs().ShowToast("Exception: " + error);
        };
        EnsureFolder(folder);
        auto job = [fs = engine::FileSystem::CurrentShared(), folder, data, time, held, timeBytes] {
            return WriteBackupPair(*fs, folder, data, *held, time, timeBytes,
                                   [&](const std::function<bool()>& w) { return WriteInFolder(*fs, folder, w); });
        };
        auto done = [failed](const std::string& error) {
            if (!error.empty()) failed(error);
        };
        if (SaveQueue::WriteInBackground(std::move(job), std::move(done))) return true;
        const std::string error =
            WriteBackupPair(Fs(), folder, data, *held, time, timeBytes,
                            [&](const std::function<bool()>& w) { return WriteInFolder(folder, w); });
        if (error.empty()) return true;
        failed(error);
        return false;
    };
    return SaveQueue::Request({data, time}, [write = std::move(write)] { return write; });
}

void SaveLoadMgr::WritePendingSaves() { SaveQueue::WriteAllNow(); }

void SaveLoadMgr::ForgetKnownFolders() {
    if (std::set<std::string>* known = KnownFolders()) known->clear();
}

// ---- loading ----

bool SaveLoadMgr::LoadUserData(int32_t worldSaveSlot, int32_t& errCode) {
    WritePendingSaves();
    const std::string root = GetLocalDataPath(true, true);
    const std::string folder = root + "/World" + std::to_string(worldSaveSlot) + "/";
    const std::string path = folder + "myData.sav";
    if (root.empty() || !Fs().Exists(path)) {
        errCode = LoadUserDataResult::NoPlayerFile;
        return false;
    }
    std::shared_ptr<PBViewUser> user;
    std::string error;
    if (!ReadRecord(path, user, error)) {
        engine::Log::Error("LoadUserData: {}", error);
        errCode = LoadUserDataResult::PlayerFileUnreadable;
        return false;
    }
    if (!user) {
        errCode = LoadUserDataResult::Incomplete;
        return false;
    }
    auto sys = UserSys();
    if (!sys) {
        engine::Log::Error("LoadUserData: no player data service");
        errCode = LoadUserDataResult::Incomplete;
        return false;
    }
    sys->viewUser = user;
    UserOnGameLoaded(*sys);
    OnUserDataLoaded(worldSaveSlot);
    if (!LoadGameTime(worldSaveSlot)) {
        errCode = LoadUserDataResult::Incomplete;
        return false;
    }
    LoadPassengerData(worldSaveSlot);
    errCode = LoadUserDataResult::Loaded;
    return true;
}

bool SaveLoadMgr::LoadGameTime(int32_t worldSaveSlot) {
    WritePendingSaves();
    const std::string root = GetLocalDataPath(true, true);
    const std::string path = root + "/World" + std::to_string(worldSaveSlot) + "/myTime.sav";
    if (root.empty() || !Fs().Exists(path)) return false;
    std::shared_ptr<GameTime> time;
    std::string error;
    if (!ReadRecord(path, time, error)) {
        RulesHooks::Dialogs().ShowCommonDialog("LoadTime异常: " + error, nullptr);
        return false;
    }
    if (!time) {
        RulesHooks::Dialogs().ShowCommonDialog(MutiText("sys_hint_saveCorrupt"), nullptr);
        return false;
    }
    auto sys = UserSys();
    if (!sys) return false;
    sys->gameTimeSaved = time;
    ClockOnGameLoaded();
    return true;
}

bool SaveLoadMgr::LoadPassengerData(int32_t worldSaveSlot) {
    WritePendingSaves();
    const std::string root = GetLocalDataPath(true, true);
    const std::string path = root + "/World" + std::to_string(worldSaveSlot) + "/passengers.sav";
    if (root.empty() || !Fs().Exists(path)) return false;
    if (const auto size = Fs().FileSize(path); PBPassengers::IsFileTooLarge(size)) {
        engine::Log::Warning("LoadPassenger: {} holds {} bytes, over its limit; deleted, the airport starts empty",
                             path, size);
        Fs().Remove(path);
        return false;
    }
    std::shared_ptr<PBPassengers> reg;
    std::string error;
    // A damaged file is kept for a look, out of the way of the next save.
    auto setAside = [&](const std::string& why) {
        if (const std::string aside = Fs().MoveAside(path); !aside.empty())
            engine::Log::Error("LoadPassenger: {} is damaged ({}); kept as {}, the airport starts empty", path, why,
                               aside);
        else engine::Log::Error("LoadPassenger: {} is damaged ({}) and cannot be set aside; deleted", path, why);
        if (Fs().Exists(path)) Fs().Remove(path);
    };
    if (!ReadRecord(path, reg, error)) {
        setAside(error);
        RulesHooks::Dialogs().ShowCommonDialog("LoadPassenger异常: " + error, nullptr);
        return false;
    }
    auto sys = UserSys();
    if (!sys) return false;
    if (!reg) {
        // A null registry would leave the scene without one: treat it as damaged.
        setAside("it holds no registry");
        return false;
    }
    reg->CorrectLoaded(*sys);
    sys->existingPassengers = reg;
    return true;
}

bool SaveLoadMgr::HasBakSave() {
    WritePendingSaves();
    const std::string root = GetLocalDataPath(true, true);
    return !root.empty() && Fs().Exists(root + "World0/myData.bak");
}

bool SaveLoadMgr::LoadBakSave() {
    WritePendingSaves();
    const std::string root = GetLocalDataPath(true, true);
    const std::string folder = root + "World0/";
    if (root.empty() || !Fs().Exists(folder + "myData.bak")) return false;
    std::shared_ptr<PBViewUser> user;
    std::shared_ptr<GameTime> time;
    std::string error;
    if (!ReadRecord(folder + "myData.bak", user, error) || !ReadRecord(folder + "myTime.bak", time, error)) {
        engine::Log::Error("LoadBakSave: {}", error);
        return false;
    }
    if (!user || !time) return false;
    auto sys = UserSys();
    if (!sys) return false;
    sys->viewUser = user;
    UserOnUserDataLoaded(*sys);
    sys->gameTimeSaved = time;
    ClockOnGameLoaded();
    OnUserDataLoaded(0);
    return true;
}

void SaveLoadMgr::OnUserDataLoaded(int32_t) {
    CheckVersionChange();
    auto sys = UserSys();
    if (!sys || !sys->viewUser) return;
    UserOnUserDataLoaded(*sys);
    const auto& u = *sys->viewUser;
    ApplyLoadedSettings(u.bGuideEnabled, u.bSoundOn, u.bMusicOn, u.bEnegryMode ? 30 : 60);
}

void SaveLoadMgr::CheckVersionChange() {
    auto sys = UserSys();
    if (!sys || !sys->viewUser) return;
    auto& u = *sys->viewUser;
    int32_t main, sub, minor;
    GetVersionCode(AppVersion(), main, sub, minor);
    if (u.saveSlotMainVersion == 0 && u.saveSlotSubVersion == 0 && u.saveSlotMinorVersion == 0) {
        u.saveSlotMainVersion = main;
        u.saveSlotSubVersion = sub;
        u.saveSlotMinorVersion = minor;
        SaveUserData(0);
        return;
    }
    if (IsEditor()) {
        u.Patch4V1112(u.saveSlotMainVersion, u.saveSlotSubVersion, u.saveSlotMinorVersion);
        return;
    }
    if (u.saveSlotMainVersion == main && u.saveSlotSubVersion == sub && u.saveSlotMinorVersion == minor) return;
    CheckVersion2UploadResources(main, sub, minor);
    u.Patch4V1112(u.saveSlotMainVersion, u.saveSlotSubVersion, u.saveSlotMinorVersion);
    u.saveSlotMainVersion = main;
    u.saveSlotSubVersion = sub;
    u.saveSlotMinorVersion = minor;
}

bool SaveLoadMgr::CheckVersion2UploadResources(int32_t, int32_t, int32_t) { return true; }

void SaveLoadMgr::SaveVersionInfo() {
    int32_t main, sub, minor;
    GetVersionCode(AppVersion(), main, sub, minor);
    SetIntPref("mainVerCode", main);
    SetIntPref("subVerCode", sub);
    SetIntPref("minorVerCode", minor);
}

void SaveLoadMgr::debug() { UserSys(); }

int SaveLoadMgr::SaveUserDataCount() { return CountsRead().userSaves; }
int SaveLoadMgr::SaveGameTimeCount() { return CountsRead().timeSaves; }
int SaveLoadMgr::SavePassengerDataCount() { return CountsRead().passengerSaves; }
int SaveLoadMgr::SaveBakCount() { return CountsRead().bakSaves; }
int64_t SaveLoadMgr::PlayerEncodeCount() { return CountsRead().playerEncodes; }
int64_t SaveLoadMgr::PlayerEncodeUnchangedCount() { return CountsRead().playerEncodesUnchanged; }
void SaveLoadMgr::ResetCounts() {
    if (SaveCounts* c = Counts()) *c = SaveCounts{};
}

SaveLoadMgr::SlotNames* SaveLoadMgr::Slots() { return engine::Engine::CurrentOwned<SlotNames>(); }
