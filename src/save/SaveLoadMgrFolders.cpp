// Folder migration, the guest-account move, clearing a slot.
#include "save/SaveLoadMgr.h"

#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "gui/UIUtil.h"
#include "save/SaveQueue.h"

namespace {
engine::FileSystem& Fs() { return engine::FileSystem::Current(); }
}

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
        UIUtil::ShowCommonDialog("异常！" + error, nullptr);
        return;
    }
    if (Fs().DirectoryExists(oldRoot)) Fs().RemoveDirectory(oldRoot);
    ForgetKnownFolders();
}

void SaveLoadMgr::CopyGuestSave2NewPath(int32_t channelId) {
    const engine::Text uid = UserId3rdParty();
    const std::string dest = GetLocalDataPathStr(channelId);
    if (!UserIdUsable(uid) || dest.empty()) return;  // refused user id, logged
    if (IsChannelSaveExist(channelId)) {
        // A binding is only offered to a channel without a save; should one be
        // there by now, it is kept rather than replaced by the guest's.
        engine::Log::Error("guest save not moved: {} already holds a save", dest);
        UIUtil::ShowCommonDialog("异常！" + dest + " already holds a save", nullptr);
        return;
    }
    const std::string source = DataRoot() + "guest/" + uid.str() + "/" + "save/";
    engine::Log::Info("move guest save {} to {}", source, dest);
    std::string error;
    if (!MoveFolderTo(source, dest, error)) {
        UIUtil::ShowCommonDialog("异常！" + error, nullptr);
        return;
    }
    if (Fs().DirectoryExists(source)) Fs().RemoveDirectory(source);
    ForgetKnownFolders();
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
    if (worldSaveSlot == 1) slotName1 = empty;
    else if (worldSaveSlot == 2) slotName2 = empty;
    else if (worldSaveSlot == 3) slotName3 = empty;
}
