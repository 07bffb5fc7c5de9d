// Folder migration, the guest-account move, clearing a slot.
#include "save/SaveLoadMgr.h"

#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "save/SaveQueue.h"

namespace {
engine::FileSystem& Fs() { return engine::FileSystem::Current(); }
}  // namespace

bool SaveLoadMgr::CheckIfSaveExist(bool bOldVersion) {
    WritePendingSaves();
    const std::string root = bOldVersion ? GetLocalDataPathStr(false, false) : GetLocalDataPathStr(true, true);
    return !root.empty() && Fs().DirectoryExists(root);
}

bool SaveLoadMgr::MoveFolderTo(const std::string& sourcePath, const std::string& destPath, std::string& error) {
    WritePendingSaves();
    ForgetKnownFolders();
    if (!Fs().DirectoryExists(sourcePath)) {
        error = "源目录不存在！";
        return false;
    }
    if (!Fs().DirectoryExists(destPath) && !Fs().CreateDirectories(destPath)) {
        error = "创建目标目录失败：" + destPath;
        return false;
    }
    for (const auto& name : Fs().List(sourcePath)) {
        const std::string from = engine::PathJoin(sourcePath, name);
        const std::string to = engine::PathJoin(destPath, name);
        if (Fs().Exists(from)) {
            // The rename replaces a file of that name in one step; deleting it
            // first would lose it when the rename then fails.
            if (!Fs().Rename(from, to)) {
                error = "cannot move " + from;
                return false;
            }
        } else if (Fs().DirectoryExists(from)) {
            if (!MoveFolderTo(from, to, error)) return false;
        }
    }
    return true;
}

void SaveLoadMgr::CheckSaveFolder() {
    WritePendingSaves();
    const std::string oldRoot = GetLocalDataPathStr(true, false);
    bool found = false;
    for (int slot = 1; slot <= 3 && !found; ++slot)
        found = Fs().Exists(oldRoot + "/World" + std::to_string(slot) + "/myData.sav");
    if (!found) return;
    const std::string root = GetLocalDataPathStr(true, true);
    if (root.empty()) return;  // refused user id, logged
    engine::Log::Info("move save folder {} to {}", oldRoot, root);
    std::string error;
    if (!MoveFolderTo(oldRoot, root, error)) {
        RulesHooks::Dialogs().ShowCommonDialog("异常！" + error, nullptr);
        return;
    }
    if (Fs().DirectoryExists(oldRoot)) Fs().RemoveDirectory(oldRoot);
    ForgetKnownFolders();
}

namespace {
// Copies a folder tree file by file and reads every copy back: false with the reason
// at the first file that did not arrive whole.
bool CopyTreeVerified(const std::string& from, const std::string& to, std::string& error) {
    if (!Fs().DirectoryExists(to) && !Fs().CreateDirectories(to)) {
        error = "cannot create " + to;
        return false;
    }
    for (const auto& name : Fs().List(from)) {
        const std::string a = engine::PathJoin(from, name), b = engine::PathJoin(to, name);
        if (Fs().DirectoryExists(a)) {
            if (!CopyTreeVerified(a, b, error)) return false;
            continue;
        }
        std::string original, copy;
        if (!Fs().ReadAll(a, original) || !Fs().Copy(a, b) || !Fs().ReadAll(b, copy) || copy != original) {
            error = "cannot copy " + a;
            return false;
        }
    }
    return true;
}
}  // namespace

bool SaveLoadMgr::CopyGuestSave2NewPath(int32_t channelId, const std::string& newUid, std::string& error) {
    WritePendingSaves();
    const engine::Text uid = UserId3rdParty();
    // The bound identity's own folder, where the login with that channel looks.
    const std::string dest =
        newUid.empty() ? GetLocalDataPathStr(channelId) : GetLocalDataPathStrWithChannelAndUID(channelId, newUid);
    if (!UserIdUsable(uid) || dest.empty()) {
        error = "the user id is not usable";
        return false;
    }
    bool destHasSave = false;
    for (int slot = 0; slot <= 3 && !destHasSave; ++slot)
        destHasSave = Fs().Exists(dest + "World" + std::to_string(slot) + "/myData.sav");
    if (destHasSave) {
        // A binding is only offered to a channel without a save; should one be
        // there by now, it is kept rather than replaced by the guest's.
        error = dest + " already holds a save";
        engine::Log::Error("guest save not moved: {}", error);
        RulesHooks::Dialogs().ShowCommonDialog("异常！" + error, nullptr);
        return false;
    }
    const std::string source = DataRoot() + "guest/" + uid.str() + "/" + "save/";
    if (!Fs().Exists(source + "World0/myData.sav")) {
        error = "the guest has no save to move";
        RulesHooks::Dialogs().ShowCommonDialog("异常！" + error, nullptr);
        return false;
    }
    engine::Log::Info("move guest save {} to {}", source, dest);
    // Copied and read back first; the guest's files go only once the copy is whole,
    // so a failure leaves the guest's save as it was.
    if (!CopyTreeVerified(source, dest, error)) {
        engine::Log::Error("guest save not moved: {}", error);
        RulesHooks::Dialogs().ShowCommonDialog("异常！" + error, nullptr);
        if (Fs().DirectoryExists(dest)) Fs().RemoveDirectory(dest);
        ForgetKnownFolders();
        return false;
    }
    Fs().RemoveDirectory(source);
    ForgetKnownFolders();
    return true;
}

bool SaveLoadMgr::IsChannelSaveExist(int32_t channelId) {
    WritePendingSaves();
    // The saves of this layout live in slot 0; slots 1 to 3 are the older layout's.
    const std::string root = GetLocalDataPathStr(channelId);
    if (root.empty()) return false;
    for (int slot = 0; slot <= 3; ++slot)
        if (Fs().Exists(root + "World" + std::to_string(slot) + "/myData.sav")) return true;
    return false;
}

void SaveLoadMgr::ClearSaveSlot(int32_t worldSaveSlot) {
    const std::string root = GetLocalDataPath(true, true);
    if (root.empty()) return;  // refused user id, logged: nothing outside the data root is deleted
    const std::string folder = root + "World" + std::to_string(worldSaveSlot) + "/";
    // The slot's files go: a save still waiting would bring them back.
    SaveQueue::Drop(folder);
    ForgetKnownFolders();
    if (Fs().DirectoryExists(folder + "shopInstance/")) Fs().RemoveDirectory(folder + "shopInstance/");
    if (Fs().DirectoryExists(folder)) Fs().RemoveDirectory(folder);
    for (const char* f : {"myData.sav", "world.sav", "passengers.sav", "myTime.sav"})
        if (Fs().Exists(folder + f)) Fs().Remove(folder + f);
    const std::string empty = MutiText("login_emptySave");
    if (SlotNames* names = Slots()) {
        if (worldSaveSlot == 1) names->slotName1 = empty;
        else if (worldSaveSlot == 2) names->slotName2 = empty;
        else if (worldSaveSlot == 3) names->slotName3 = empty;
    }
}
