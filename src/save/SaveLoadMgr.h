#pragma once
// Keeps the player's game on the device: the player, time and passenger files
// of a slot, the backup pair, the version stamp, folder moves, clearing a slot,
// and the Base64 packing of the cloud save.
#include "engine/core/Containers.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class DataSysMgr;
class DataSysUser;
struct PBViewUser;
struct GameTime;
struct PBPassengers;

class SaveLoadMgr {
public:
    // The names the login shows for the three world slots, kept by the current
    // engine for its run; null with no engine current.
    struct SlotNames {
        std::string slotName1;
        std::string slotName2;
        std::string slotName3;
    };
    static SlotNames* Slots();

    // Save root: data root, login-channel folder, user id folder, "save/".
    // A user id that is not a plain folder name is refused (logged): the path
    // builders then give "" and nothing is saved, loaded, moved or deleted.
    static std::string GetLocalDataPath(bool bChannelInfo, bool bUID);
    static std::string GetLocalDataPathStr(bool bChannelInfo, bool bUID);
    static std::string GetLocalDataPathStr(int32_t channelId);
    static std::string GetSaveFolderNameByChannel(int32_t channelId, bool bUID);
    static std::string GetLocalDataPathStrWithChannelAndUID(int32_t channelId, const std::string& uid);
    static std::string GetSaveFolderNameByChannelAndUID(int32_t channelId, const std::string& uid);

    // Each takes its record now (the backups their bytes, a snapshot of this
    // moment); the file is written at the end of the frame (see SaveQueue), or
    // at once outside a frame, with the record as it is then. Each returns
    // whether the file was written or is waiting; a failure leaves the old file whole.
    static bool SaveUserData(int32_t worldSaveSlot);
    static bool SaveGameTime(int32_t worldSaveSlot);
    static bool SavePassengerData(int32_t worldSaveSlot);
    static bool SaveBak();
    // Writes the saves still waiting: before the files are read, moved or
    // deleted, and at a run's end, a state change and a pause.
    static void WritePendingSaves();

    // errCode: one of LoadUserDataResult.
    static bool LoadUserData(int32_t worldSaveSlot, int32_t& errCode);
    static bool LoadGameTime(int32_t worldSaveSlot);
    static bool LoadPassengerData(int32_t worldSaveSlot);
    static bool HasBakSave();
    static bool LoadBakSave();
    static void OnUserDataLoaded(int32_t worldSaveSlot);
    static void CheckVersionChange();
    static bool CheckVersion2UploadResources(int32_t mainVerCode, int32_t subVerCode, int32_t minorVerCode);

    static bool CheckIfSaveExist(bool bOldVersion);
    static void CheckSaveFolder();
    static void SaveVersionInfo();
    // Moves a folder tree, replacing files of the same name; false with the
    // reason in `error`, leaving what was moved in place and what was not whole.
    static bool MoveFolderTo(const std::string& sourcePath, const std::string& destPath, std::string& error);
    // Moves the guest save to the folder of the channel (and of `newUid`, when given):
    // copied, read back, then the guest's folder goes. False with the reason, the guest's
    // save untouched, when that folder already holds a save or the copy is not whole.
    static bool CopyGuestSave2NewPath(int32_t channelId, const std::string& newUid, std::string& error);
    static bool IsChannelSaveExist(int32_t channelId);
    static void ClearSaveSlot(int32_t worldSaveSlot);

    static void SaveOnCloud(const std::string& openId);
    // Decodes and checks a downloaded cloud save; nothing on the device changes until
    // the player confirms it in the settings screen.
    static void LoadCloudSave(const std::string& bin1, const std::string& bin2, const std::string& bin3);
    // The longest Base64 text of one part of a cloud save the reader takes.
    static constexpr std::size_t kMaxCloudSaveText = 32u << 20;
    static void UploadUserSave(int32_t worldSaveSlot);

    static std::string LZ4Encode(const std::string& input, int32_t& maxLength);
    static std::string LZ4Decode(const std::string& input, int32_t maxLength);
    static void debug();

    // Standard Base64 (OpenSSL EVP). Decoding refuses text that is not Base64.
    static std::string ToBase64(const std::string& bytes);
    static bool FromBase64(const std::string& text, std::string& bytes);

    static int SaveUserDataCount();
    static int SaveGameTimeCount();
    static int SavePassengerDataCount();
    static int SaveBakCount();
    // How often the player record was encoded (for its file or its backup), and
    // how many of those gave the same bytes as the encode before.
    static int64_t PlayerEncodeCount();
    static int64_t PlayerEncodeUnchangedCount();
    // The counts are the current engine's (0 with none); this clears them.
    static void ResetCounts();

    // What the save manager asks of the application around it. While the
    // application exists, its own pieces answer (the login manager, the data
    // folder, the clock, the settings store); without it (tests of the save
    // files alone) these values stand in for them.
    struct Host {
        DataSysMgr* dataControl = nullptr;  // App.Game.dataControl
        int32_t currentChannel = 0;  // ThirdPartyLoginMgr.currentChannel
        engine::Text userId3rdParty = "0";  // ThirdPartyLoginMgr.userId3rdParty
        std::string dataPath = ".";  // the application's data folder
        std::string appVersion = "1.1.14";  // the application version text
        bool isEditor = false;
        // Effects of the post-load steps and the cloud paths, as the pieces would receive them.
        bool guideEnabled = false;
        bool soundEnable = true;
        bool musicEnable = true;
        int32_t targetFrameRate = 60;
        int32_t clockLoads = 0;
        std::map<std::string, int32_t> intPrefs;  // the engine's key-value store
        std::shared_ptr<PBViewUser> cloudUser;
        std::shared_ptr<GameTime> cloudTime;
        std::shared_ptr<PBPassengers> cloudPassengers;
        std::string sentAction;  // last cloud request: action, then its fields
        std::map<std::string, std::string> sentFields;
    };
    // The current engine's, so what a test sets goes with its engine; null with no
    // engine current, when the stand-in values are the first ones above and what
    // the save manager notes here is dropped.
    static Host* host();

private:
    friend class ProcessUploadedSave;
    // Folders of the save root may have been moved or deleted: check them again.
    static void ForgetKnownFolders();
    static bool HasApplication();
    static int32_t CurrentChannel();
    static engine::Text UserId3rdParty();
    static bool UserIdUsable(const engine::Text& uid);
    static std::string AppVersion();
    static bool IsEditor();
    static void ApplyLoadedSettings(bool guide, bool sound, bool music, int32_t frameRate);
    static std::string DataRoot();
    static std::string SlotFolder(int32_t worldSaveSlot);
    static std::shared_ptr<DataSysUser> UserSys();
    static void UserOnGameLoaded(DataSysUser& user);
    static void UserOnUserDataLoaded(DataSysUser& user);
    static void ClockOnGameLoaded();
    static void GetVersionCode(const std::string& version, int32_t& main, int32_t& sub, int32_t& minor);
    static std::string MutiText(const std::string& key);
    static void SetIntPref(const std::string& key, int32_t value);
    static void HttpSaveOnCloud(const std::string& openId, const std::string& bin1, const std::string& bin2,
                                const std::string& bin3);
    static void HttpSendSaveFile(const std::string& bin1, const std::string& bin2, const std::string& bin3);
    static void DownloadCloudSaveCompleted(std::shared_ptr<PBViewUser> user, std::shared_ptr<GameTime> time,
                                           std::shared_ptr<PBPassengers> passengers);
};
