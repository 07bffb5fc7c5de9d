/*
 * Exercises the save manager end to end: records are serialized into slot files, dropped from
 * memory, loaded again and compared with the bytes they had before. Each fixture test runs on a
 * memory file system with switchable faults, a virtual clock and an installed mid-game user. The
 * usual order is save, change or damage a file, forget the records, then load, because saving
 * reads from the records that forgetting clears. Results are judged by return codes, file
 * contents, log lines, toasts and dialogs, and by what the host received. Further tests cover
 * folder paths, backups, cloud packing, the Base64 and LZ4 codecs and the tool for uploaded saves.
 */
#include "save/SaveLoadMgr.h"
#include "save/ProcessUploadedSave.h"
#include "support/UITestUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/TemplateLibrary.h"
#include "gui/GuiTypes.h"
#include "engine/fs/FileSystem.h"
#include "app/GameRulesHooks.h"
#include "gui/UIUtil.h"
#include "model/DataSysMgr.h"
#include "model/RulesHooks.h"
#include "model/UserLookup.h"
#include "save/SaveSerializer.h"
#include "support/CompanyFixture.h"
#include "support/SaveHostSetup.h"
#include "support/SaveTestUtil.h"

#include <gtest/gtest.h>
#include "support/SourcePaths.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Slot 0 of guest user "u1": the path GetLocalDataPathStr(true, true) returns, plus "World0/".
// File names are appended directly, so the trailing slash has to stay.
const std::string kSlot = "/d/res/guest/u1/save/World0/";

// Whether a toast, or the open common dialog, shows a text containing `part`.
bool Shown(const std::string& kind, const std::string& part) {
    // Toasts are searched one by one, so `part` must lie within a single toast and cannot span
    // two.
    if (kind == "toast") {
        for (const auto& t : UITestUtil::Toasts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    // Every kind other than "toast" lands here; the callers pass "commonDialog".
    return UITestUtil::DialogText(UITestUtil::OpenCommonDialog()).find(part) != std::string::npos;
}

// Holds one complete game world per test. GoogleTest runs SetUp and TearDown around each test, and
// several tests also call SetUp themselves in a loop to start a case afresh. After such a call,
// references taken earlier to the file system, host or records belong to the previous world.
class SaveLoadMgrTest : public ::testing::Test {
protected:
    // Builds the world from the bottom up: file system, clock, engine, UI templates, then the game
    // records. It can run repeatedly without a TearDown between, because it assigns every member
    // it builds again and sets the process-wide pointers anew.
    void SetUp() override {
        fs = std::make_shared<engine::MemoryFileSystem>();
        engine::FileSystem::SetCurrent(fs);
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        eng = std::make_unique<engine::Engine>(source);
        // The templates are copied into the memory file system, so this has to follow its
        // creation, and the library root must then point at the copy. Clearing the cache keeps
        // templates loaded under an earlier root from being used.
        UITestUtil::CopyContent(*fs, "/content", {"UI/commonDlg", "UI/ToastUI"});
        engine::TemplateLibrary::SetRoot("/content");
        engine::TemplateLibrary::ClearCache();
        UITestUtil::EnsureUIRoot();
        // Fills `mgr` and returns the user whose records the tests save, clear and compare. The
        // tests count on its player, time and passenger records being present.
        user = savetest::InstallMidGameSave(mgr);
        UITestUtil::ResetUI();
        InstallGameRulesHooks();  // the dialogs and toasts as the game shows them
    }
    // Undoes the process-wide settings made by SetUp, so that a later test in the same process
    // does not inherit them. The UI is reset while the engine still exists, and the file system is
    // detached last.
    void TearDown() override {
        RulesHooks::Reset();
        UITestUtil::ResetUI();
        eng.reset();
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
        engine::TemplateLibrary::SetRoot(AIRLINE_CONTENT_DIR);
        engine::TemplateLibrary::ClearCache();
        engine::FileSystem::SetCurrent(nullptr);
    }
    // Writes the three files of slot 0 from the records in memory. A failed ASSERT_TRUE in a
    // helper leaves only the helper, so the calling test runs on with the failure already
    // recorded.
    void SaveAll() {
        ASSERT_TRUE(SaveLoadMgr::SaveUserData(0));
        ASSERT_TRUE(SaveLoadMgr::SaveGameTime(0));
        ASSERT_TRUE(SaveLoadMgr::SavePassengerData(0));
    }
    // Forgets the records in memory, as a new start would.
    void Forget() {
        user->viewUser = nullptr;
        user->gameTimeSaved = nullptr;
        // Passengers become an empty registry rather than null, unlike the other two records.
        // Files are not touched, so whatever is present after a load came from disk.
        user->existingPassengers = PBPassengers::New();
    }
    // Loads slot 0 and returns the result code: 0 for success, 1 for no player file, 2 for an
    // unreadable one, 3 for a null or empty player file or trouble with the time file. Starting at
    // -1 keeps a code that was never set from passing as success.
    int32_t Load() {
        int32_t code = -1;
        SaveLoadMgr::LoadUserData(0, code);
        return code;
    }
    // Ignores the result of ReadAll, so a missing file and an empty one both give an empty string.
    // Tests that need to tell them apart ask fs->Exists.
    std::string File(const std::string& name) {
        std::string s;
        fs->ReadAll(kSlot + name, s);
        return s;
    }

    // Kept as the concrete memory type because the tests use its fault switches and its flush and
    // write counters. A derived class can be put in its place, as the folder-counting test does.
    std::shared_ptr<engine::MemoryFileSystem> fs;
    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
    DataSysMgr mgr;
    // Saves read their records from this object and loads put new ones into it, so tests must
    // fetch viewUser again after a load.
    std::shared_ptr<DataSysUser> user;
};

}  // namespace

// The expected bytes are taken before saving, because Forget drops the records. Matching them
// against the files shows that the files hold the serializer's output with nothing added, and
// serializing again after the load shows that nothing was lost.
TEST_F(SaveLoadMgrTest, SaveAndLoadRestoresTheGame) {
    const std::string userBytes = savetest::Write(user->viewUser);
    const std::string timeBytes = savetest::Write(user->gameTimeSaved);
    SaveAll();
    EXPECT_EQ(File("myData.sav"), userBytes);
    EXPECT_EQ(File("myTime.sav"), timeBytes);
    EXPECT_TRUE(fs->Exists(kSlot + "passengers.sav"));
    EXPECT_FALSE(fs->Exists(kSlot + "myData.sav.tmp"));
    EXPECT_EQ(fs->flushCount, 1);  // only the player file is flushed
    SaveAll();  // as it stands: the player file holds these bytes already, no sync for it
    EXPECT_EQ(fs->flushCount, 1);
    EXPECT_EQ(File("myData.sav"), userBytes);

    Forget();
    EXPECT_EQ(Load(), 0);
    ASSERT_TRUE(user->viewUser && user->gameTimeSaved);
    EXPECT_EQ(savetest::Write(user->viewUser), userBytes);
    EXPECT_EQ(SaveLoadMgr::host()->clockLoads, 1);
    // Crew on a route and in the employee list are one object again.
    auto& c = *user->viewUser->myCompany;
    bool shared = false;
    for (auto& r : c.allRoutes)
        for (auto& e : c.allEmployees) shared |= r->pilot && r->pilot == e;
    EXPECT_TRUE(shared);
}

// Each case damages one file of a good save and expects one code. Player file problems split into
// missing (1), unreadable (2) and null or empty (3), every time file problem gives 3, and a bad
// passenger file still counts as success.
TEST_F(SaveLoadMgrTest, LoadErrorCodes) {
    SaveAll();
    const std::string good = File("myData.sav");
    struct Case {
        const char* what;
        // The closures reach `fs` through the fixture, so they act on the file system of the
        // latest SetUp and not on the one that existed when the table was built.
        std::function<void()> damage;
        int32_t code;
    };
    std::vector<Case> cases = {
        {"no player file", [&] { fs->Remove(kSlot + "myData.sav"); }, 1},
        {"truncated player file", [&] { fs->WriteAll(kSlot + "myData.sav", good.substr(0, good.size() / 2)); }, 2},
        {"garbage player file", [&] { fs->WriteAll(kSlot + "myData.sav", std::string(64, '\xEE')); }, 2},
        {"player file with bytes after the root", [&] { fs->WriteAll(kSlot + "myData.sav", good + "\x05"); }, 2},
        {"null player record", [&] { fs->WriteAll(kSlot + "myData.sav", "\x2E"); }, 3},
        {"empty player file", [&] { fs->WriteAll(kSlot + "myData.sav", ""); }, 3},
        {"no time file", [&] { fs->Remove(kSlot + "myTime.sav"); }, 3},
        {"damaged time file", [&] { fs->WriteAll(kSlot + "myTime.sav", "\x02\x2F"); }, 3},
        {"null time record", [&] { fs->WriteAll(kSlot + "myTime.sav", "\x2E"); }, 3},
        {"damaged passenger file costs only the passengers", [&] { fs->WriteAll(kSlot + "passengers.sav", "\x02"); },
         0},
    };
    for (auto& c : cases) {
        // A new world per case keeps one case's damage from reaching the next. SaveAll must come
        // before the damage, which it would otherwise overwrite, and before Forget, which takes
        // away what it saves.
        SetUp();
        SaveAll();
        c.damage();
        Forget();
        LogCapture quiet;
        EXPECT_EQ(Load(), c.code) << c.what;
    }
    // Without a time file the player record is installed all the same.
    SetUp();
    SaveAll();
    fs->Remove(kSlot + "myTime.sav");
    Forget();
    EXPECT_EQ(Load(), 3);
    // Code 3 therefore does not mean that memory is unchanged: the player record is already in
    // place when the time file is found missing.
    EXPECT_TRUE(user->viewUser);
}

// A damaged passenger file costs the walkers only, and is kept for a look with a line
// that says so, never deleted in silence.
TEST_F(SaveLoadMgrTest, ADamagedPassengerFileIsSetAsideWithALogLine) {
    // The three contents stand for different failures: data that stops too early, a valid null
    // record, and bytes that are no save. All three must end the same way, with code 0 and the
    // file renamed.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"unreadable", "\x02"}, {"a null registry", "\x2E"}, {"garbage", std::string(40, '\xEE')}};
    for (const auto& c : cases) {
        SetUp();
        SaveAll();
        fs->WriteAll(kSlot + "passengers.sav", c.bytes);
        Forget();
        LogCapture log;
        EXPECT_EQ(Load(), 0) << c.what;
        std::string kept;
        // The copy set aside must equal the damaged bytes exactly. The original name must be gone
        // as well, so the next load does not meet the same damage again.
        EXPECT_TRUE(fs->ReadAll(kSlot + "passengers.sav.damaged", kept) && kept == c.bytes) << c.what;
        EXPECT_FALSE(fs->Exists(kSlot + "passengers.sav")) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "passengers.sav.damaged")) << c.what;
    }
}

// Breaks the save at different steps and checks after each that the earlier file is still
// complete. The new content must never be the only copy before it has been written in full.
TEST_F(SaveLoadMgrTest, FailedWritesKeepThePreviousSave) {
    SaveAll();
    const std::string before = File("myData.sav");
    // Makes the record differ from the file, since bytes already on disk are not written again and
    // the faults would then not be reached. The value also serves as a marker for the final check.
    user->viewUser->mana = 999999;

    // A crash between the temporary file and the rename.
    fs->faults.failRenames = true;
    EXPECT_FALSE(SaveLoadMgr::SaveUserData(0));
    EXPECT_TRUE(Shown("toast", "Exception: "));
    fs->faults.failRenames = false;
    EXPECT_EQ(File("myData.sav"), before);

    // A write that fails half-way.
    fs->faults.failWritesContaining = "myData";
    fs->faults.partialBytes = 10;
    EXPECT_FALSE(SaveLoadMgr::SaveUserData(0));
    EXPECT_EQ(File("myData.sav"), before);
    fs->faults = {};

    // The passenger file's failure is logged, never thrown or shown.
    fs->faults.failWritesContaining = "passengers";
    // Clears the toasts left by the failed player saves above; otherwise the check for no toasts
    // would see those.
    UITestUtil::ResetUI();
    LogCapture log;
    EXPECT_FALSE(SaveLoadMgr::SavePassengerData(0));
    EXPECT_TRUE(UITestUtil::Toasts().empty());
    EXPECT_TRUE(UITestUtil::OpenDialogs().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "passenger file not written"));
    fs->faults = {};

    Forget();
    EXPECT_EQ(Load(), 0);
    // Memory held 999999 before Forget, so any other value here must have come from the older file
    // on disk.
    EXPECT_NE(user->viewUser->mana, 999999);
}

// Damages the main player file after a backup was made, sees the normal load fail with 2, and then
// restores both records from the .bak files.
TEST_F(SaveLoadMgrTest, BackupIsOfferedAndLoads) {
    SaveAll();
    ASSERT_TRUE(SaveLoadMgr::SaveBak());
    EXPECT_TRUE(SaveLoadMgr::HasBakSave());
    const std::string userBytes = savetest::Write(user->viewUser);
    const std::string cut = File("myData.sav").substr(0, 100);
    fs->WriteAll(kSlot + "myData.sav", cut);
    Forget();
    LogCapture quiet;
    EXPECT_EQ(Load(), 2);
    ASSERT_TRUE(SaveLoadMgr::LoadBakSave());
    EXPECT_EQ(savetest::Write(user->viewUser), userBytes);
    EXPECT_TRUE(user->gameTimeSaved);

    // A missing time backup refuses the backup.
    fs->Remove(kSlot + "myTime.bak");
    EXPECT_FALSE(SaveLoadMgr::LoadBakSave());
}

// Sends five passengers through a save and a load to pin down which are kept and whose need is
// changed. A need of 30 removes passenger 1, while passengers 2 and 5 come back with 30, so a
// passenger sent out by this load is still there after it.
TEST_F(SaveLoadMgrTest, PassengerFileRules) {
    auto& c = *user->viewUser->myCompany;
    ASSERT_GE(c.allRoutes.size(), 1u);
    ASSERT_GE(c.allRoutes[0]->flights.size(), 2u);
    ASSERT_GE(c.allRoutes[1]->flights.size(), 1u);
    auto boarding = c.allRoutes[0]->flights[0];
    auto other = c.allRoutes[0]->flights[1];
    auto stale = c.allRoutes[1]->flights[0];
    // No clock here: the world reads 00:00, so a take-off at 00:20 still boards
    // and one at 08:00 is brought up to date as cancelled.
    boarding->status = PBFlight::FlightStatus::boarding;
    boarding->takeOffHour = 0;
    boarding->takeOffMinute = 20;
    stale->status = PBFlight::FlightStatus::boarding;
    stale->takeOffHour = 8;
    other->status = PBFlight::FlightStatus::checkin;
    auto reg = PBPassengers::New();
    // The registry key and the passenger's own id must agree, so both are set from the same
    // argument.
    auto add = [&](uint32_t id, int32_t flightId, uint16_t need) {
        auto p = PBPassengerInfo::New();
        p->id = id;
        p->flightId = flightId;
        p->currentNeed = need;
        reg->allInfo.Set(id, p);
    };
    add(1, other->id, 30);  // leaving: removed
    add(2, other->id, 20);  // flight no longer boarding: sent out, kept
    add(3, boarding->id, 20);  // still boarding: kept
    add(4, 99999, 20);  // no such flight: kept as it is
    add(5, stale->id, 20);  // its flight's boarding is over: sent out, kept
    user->existingPassengers = reg;
    SaveAll();
    Forget();
    ASSERT_EQ(Load(), 0);
    auto& got = user->existingPassengers->allInfo;
    EXPECT_EQ(got.Keys(), (std::vector<uint32_t>{2, 3, 4, 5}));
    EXPECT_EQ((*got.Find(2))->currentNeed, 30);
    EXPECT_EQ((*got.Find(3))->currentNeed, 20);
    EXPECT_EQ((*got.Find(4))->currentNeed, 20);
    EXPECT_EQ((*got.Find(5))->currentNeed, 30);
    // Flights are looked up by id because the load built new objects. `stale` and `boarding` still
    // point at the flights from before Forget, and only their ids are of use here.
    EXPECT_EQ(user->GetFlightById(stale->id)->status, PBFlight::FlightStatus::cancel);
    EXPECT_EQ(user->GetFlightById(boarding->id)->status, PBFlight::FlightStatus::boarding);

    // Size limit: 500000 bytes are read (here: found damaged), one more is deleted unread.
    for (int extra : {0, 1}) {
        // At exactly 500000 bytes the file is parsed and the failure shown in a dialog; at 500001
        // there is a warning in the log and no dialog. The call returns false and the file name is
        // free again in both passes.
        fs->WriteAll(kSlot + "passengers.sav", std::string(500000 + extra, '\x02'));
        UITestUtil::ResetUI();
        // The first pass opens a dialog. If it were still open, its text would be found in the
        // second pass, which expects none.
        if (UITestUtil::CommonDialogOpen()) UITestUtil::CancelCommon();
        LogCapture quiet;
        EXPECT_FALSE(SaveLoadMgr::LoadPassengerData(0));
        EXPECT_EQ(Shown("commonDialog", "LoadPassenger异常: "), extra == 0) << extra;
        EXPECT_EQ(quiet.Contains(LogLevel::Warning, "over its limit; deleted"), extra == 1) << extra;
        EXPECT_FALSE(fs->Exists(kSlot + "passengers.sav"));
    }
}

// Loads saves with three different stamps and checks whether the patch runs and whether the load
// itself writes to disk. All of them end up with the current stamp in memory.
TEST_F(SaveLoadMgrTest, VersionStampAndOldSavePatch) {
    struct Case {
        int32_t main, sub, minor;
        bool patched;
        bool savedAtLoad;
    };
    const Case cases[] = {
        {0, 0, 0, false, true},  // unstamped: stamped and saved, not patched
        {1, 0, 30, true, false},  // an old save: patched once
        {1, 1, 14, false, false},  // the same version: nothing
    };
    for (const auto& c : cases) {
        SetUp();
        auto& u = *user->viewUser;
        u.saveSlotMainVersion = c.main;
        u.saveSlotSubVersion = c.sub;
        u.saveSlotMinorVersion = c.minor;
        SaveAll();
        Forget();
        // Read after SaveAll, so that only writes made during the load are counted.
        const int writesBefore = fs->writeCount;
        LogCapture log;
        ASSERT_EQ(Load(), 0);
        EXPECT_EQ(log.Contains(LogLevel::Info, "Patch4V1112"), c.patched) << c.main << c.sub << c.minor;
        EXPECT_EQ(fs->writeCount > writesBefore, c.savedAtLoad);
        EXPECT_EQ(user->viewUser->saveSlotMainVersion, 1);
        EXPECT_EQ(user->viewUser->saveSlotMinorVersion, 14);
    }
    SaveLoadMgr::SaveVersionInfo();
    EXPECT_EQ(SaveLoadMgr::host()->intPrefs["minorVerCode"], 14);
}

// Settings stored in the player record must reach the host during the load, without a further
// call. Sound and music get opposite values, so mixing up the two flags would fail. Energy mode
// shows up as a target of 30 frames per second.
TEST_F(SaveLoadMgrTest, PostLoadStepsApplyTheSettings) {
    user->viewUser->bGuideEnabled = true;
    user->viewUser->bSoundOn = false;
    user->viewUser->bMusicOn = true;
    user->viewUser->bEnegryMode = true;
    SaveAll();
    Forget();
    ASSERT_EQ(Load(), 0);
    const auto& h = *SaveLoadMgr::host();
    EXPECT_TRUE(h.guideEnabled);
    EXPECT_FALSE(h.soundEnable);
    EXPECT_TRUE(h.musicEnable);
    EXPECT_EQ(h.targetFrameRate, 30);
}

// The two flags add the channel folder and the user-id folder. Given a channel number, 5 puts "fb"
// before the user id, while 6 has no channel folder at all.
TEST_F(SaveLoadMgrTest, PathsAndFolderMoves) {
    EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(true, true), "/d/res/guest/u1/save/");
    EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(true, false), "/d/res/guest/save/");
    EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(false, false), "/d/res/save/");
    EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(5), "/d/res/fb/u1/save/");
    EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(6), "/d/res/u1/save/");

    // The older layout without the user-id folder moves under it.
    fs->CreateDirectories("/d/res/guest/save/World1");
    fs->WriteAll("/d/res/guest/save/World1/myData.sav", "old");
    // Finds /d/res/guest/save and moves its worlds under the "u1" folder. The old folder must
    // disappear.
    SaveLoadMgr::CheckSaveFolder();
    std::string s;
    EXPECT_TRUE(fs->ReadAll("/d/res/guest/u1/save/World1/myData.sav", s));
    EXPECT_EQ(s, "old");
    EXPECT_FALSE(fs->DirectoryExists("/d/res/guest/save"));

    // Binding the guest to a channel moves its save there.
    SaveAll();
    EXPECT_FALSE(SaveLoadMgr::IsChannelSaveExist(1));
    std::string error;
    // A successful binding is a move: the player file appears under the channel's folder and
    // leaves the guest's, and IsChannelSaveExist(1) changes from false to true.
    EXPECT_TRUE(SaveLoadMgr::CopyGuestSave2NewPath(1, "", error)) << error;
    EXPECT_TRUE(fs->Exists("/d/res/google/u1/save/World0/myData.sav"));
    EXPECT_FALSE(fs->Exists(kSlot + "myData.sav"));
    EXPECT_TRUE(SaveLoadMgr::IsChannelSaveExist(1));
}

// Were the backups left behind, a cleared slot could still be brought back through LoadBakSave.
// Code 1 afterwards shows that the player file is gone too.
TEST_F(SaveLoadMgrTest, ClearingSlotZeroTakesTheBackupsToo) {
    SaveAll();
    ASSERT_TRUE(SaveLoadMgr::SaveBak());
    SaveLoadMgr::ClearSaveSlot(0);
    EXPECT_FALSE(SaveLoadMgr::HasBakSave());
    EXPECT_EQ(Load(), 1);
    SaveLoadMgr::ClearSaveSlot(2);
    EXPECT_EQ(SaveLoadMgr::Slots()->slotName2, "login_emptySave");
}

// Covers both ways of sending a save. SaveOnCloud works from the records in memory, so no file has
// to exist first, while UploadUserSave sends the bytes of the saved file.
TEST_F(SaveLoadMgrTest, CloudPackingRoundTrips) {
    SaveLoadMgr::SaveOnCloud("open-1");
    auto& h = *SaveLoadMgr::host();
    EXPECT_EQ(h.sentAction, "saveChunk");
    EXPECT_EQ(h.sentFields["openId"], "open-1");
    // bin1 holds the player, bin2 the time and bin3 the passengers. The unpacked records are
    // handed to the host's cloud fields, where the test picks them up.
    SaveLoadMgr::LoadCloudSave(h.sentFields["bin1"], h.sentFields["bin2"], h.sentFields["bin3"]);
    ASSERT_TRUE(h.cloudUser && h.cloudTime && h.cloudPassengers);
    EXPECT_EQ(savetest::Write(h.cloudUser), savetest::Write(user->viewUser));
    EXPECT_EQ(savetest::Write(h.cloudPassengers), savetest::Write(user->existingPassengers));
    EXPECT_EQ(h.intPrefs["V1.1.14b"], 0);

    // Cleared so that the record from the successful download above cannot be mistaken for a
    // result of the failing one.
    h.cloudUser = nullptr;
    SaveLoadMgr::LoadCloudSave("not base64!", h.sentFields["bin2"], h.sentFields["bin3"]);
    EXPECT_TRUE(Shown("commonDialog", "加载异常: "));
    EXPECT_FALSE(h.cloudUser);

    SaveAll();
    SaveLoadMgr::UploadUserSave(0);
    EXPECT_EQ(h.sentAction, "commitData");
    std::string back;
    ASSERT_TRUE(SaveLoadMgr::FromBase64(h.sentFields["bin1"], back));
    // Decoding bin1 gives the file byte for byte, so this route adds only Base64 and no
    // compression.
    EXPECT_EQ(back, File("myData.sav"));
}

// Lengths 0 to 6 go through each padding form twice. For example, "fo" is 16 bits, which fill
// three characters, and one "=" completes the group of four.
TEST(SaveLoadMgrCodecs, Base64AndLz4) {
    const char* texts[] = {"", "f", "fo", "foo", "foob", "fooba", "foobar"};
    const char* coded[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(SaveLoadMgr::ToBase64(texts[i]), coded[i]);
        std::string back;
        EXPECT_TRUE(SaveLoadMgr::FromBase64(coded[i], back));
        EXPECT_EQ(back, texts[i]);
    }
    std::string out;
    // Two ways to be refused: three characters are not a whole group of four, and "!" is not in
    // the Base64 alphabet.
    EXPECT_FALSE(SaveLoadMgr::FromBase64("abc", out));
    EXPECT_FALSE(SaveLoadMgr::FromBase64("ab!d", out));

    std::string data;
    // Repeats "route0" to "route16", 109 bytes per round, for 32058 bytes in total. Such
    // repetition makes certain that the packed form is smaller.
    for (int i = 0; i < 5000; ++i) data += "route" + std::to_string(i % 17);
    int32_t maxLength = 0;
    LogCapture log;
    const std::string packed = SaveLoadMgr::LZ4Encode(data, maxLength);
    EXPECT_LT(packed.size(), data.size());
    EXPECT_GE(maxLength, static_cast<int32_t>(data.size()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "***lz4 step4"));
    // maxLength comes out of LZ4Encode and has to travel with the packed data. The result always
    // has that full length, which may exceed the input, so only the first data.size() bytes are
    // compared.
    const std::string unpacked = SaveLoadMgr::LZ4Decode(packed, maxLength);
    EXPECT_EQ(unpacked.size(), static_cast<std::size_t>(maxLength));
    EXPECT_EQ(unpacked.substr(0, data.size()), data);
    // Bytes that are not a valid LZ4 block give an empty result, not a partly filled buffer.
    EXPECT_EQ(SaveLoadMgr::LZ4Decode("\xFF\xFF\xFF", 100), "");
}

// The user id becomes a folder name in the save path, so an id that could name another place must
// yield no path. Every operation that builds on the path then has to fail or do nothing.
TEST_F(SaveLoadMgrTest, AUserIdThatIsNotAPlainNameGetsNoSaveFolder) {
    // A good save of the id "u1" and a file where "../../x" would lead.
    SaveAll();
    // Spelled exactly as joining the id into the path would give it, so a load, clear or move that
    // accepted the id would hit this file.
    const std::string outside = "/d/res/guest/../../x/save/World0/myData.sav";
    fs->CreateDirectories(engine::PathParent(outside));
    fs->WriteAll(outside, "not ours");
    const auto filesBefore = fs->Files();

    for (const char* bad : {"../../x", "../../y", "..", "a/b", "a\\b", "c:x", ""}) {
        SaveLoadMgr::host()->userId3rdParty = bad;
        // A new capture per id, so the expected error has to come from this id and not from an
        // earlier one.
        LogCapture log;
        EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(true, true), "") << bad;
        EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(1), "") << bad;
        EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStrWithChannelAndUID(1, bad), "") << bad;
        EXPECT_FALSE(SaveLoadMgr::SaveUserData(0));
        EXPECT_FALSE(SaveLoadMgr::SaveGameTime(0));
        EXPECT_FALSE(SaveLoadMgr::SavePassengerData(0));
        EXPECT_FALSE(SaveLoadMgr::SaveBak());
        EXPECT_EQ(Load(), 1) << bad;  // no save
        EXPECT_FALSE(SaveLoadMgr::HasBakSave());
        EXPECT_FALSE(SaveLoadMgr::LoadBakSave());
        EXPECT_FALSE(SaveLoadMgr::IsChannelSaveExist(0));
        SaveLoadMgr::ClearSaveSlot(0);
        std::string error;
        EXPECT_FALSE(SaveLoadMgr::CopyGuestSave2NewPath(1, "", error));
        SaveLoadMgr::CheckSaveFolder();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a plain folder name")) << bad;
    }
    // Nothing was written, moved or deleted, and no folder was made.
    EXPECT_EQ(fs->Files(), filesBefore);
    EXPECT_FALSE(fs->DirectoryExists("/d/res/guest/../../y"));
    EXPECT_FALSE(fs->DirectoryExists("/d/res/guest/a"));
    EXPECT_EQ(fs->List("/d/res/google"), std::vector<std::string>{});

    // Ids from real logins still work: the null id has no folder, a dotted one is plain.
    SetUp();
    SaveLoadMgr::host()->userId3rdParty = "001234.5a6b.0789";
    EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(true, true), "/d/res/guest/001234.5a6b.0789/save/");
    SaveAll();
    Forget();
    EXPECT_EQ(Load(), 0);
    SaveLoadMgr::host()->userId3rdParty = nullptr;
    EXPECT_EQ(SaveLoadMgr::GetLocalDataPathStr(true, true), "/d/res/guest/save/");
}

// With renames failing, both the source and the older target must survive. The target may
// therefore not be removed ahead of the rename that replaces it.
TEST_F(SaveLoadMgrTest, AFailedMoveKeepsTheFileItWouldReplace) {
    fs->CreateDirectories("/d/src/World0");
    fs->CreateDirectories("/d/dst/World0");
    fs->WriteAll("/d/src/World0/myData.sav", "new");
    fs->WriteAll("/d/dst/World0/myData.sav", "old");
    fs->faults.failRenames = true;
    std::string error;
    EXPECT_FALSE(SaveLoadMgr::MoveFolderTo("/d/src", "/d/dst", error));
    EXPECT_NE(error.find("cannot move"), std::string::npos);
    std::string s;
    ASSERT_TRUE(fs->ReadAll("/d/dst/World0/myData.sav", s));
    EXPECT_EQ(s, "old");
    EXPECT_TRUE(fs->Exists("/d/src/World0/myData.sav"));

    // Without the fault the file of the same name is replaced.
    fs->faults = {};
    EXPECT_TRUE(SaveLoadMgr::MoveFolderTo("/d/src", "/d/dst", error));
    ASSERT_TRUE(fs->ReadAll("/d/dst/World0/myData.sav", s));
    EXPECT_EQ(s, "new");
    EXPECT_FALSE(fs->Exists("/d/src/World0/myData.sav"));
}

// Binding must not overwrite progress the channel account already has. The planted file is only a
// short text: its presence is enough for a refusal. The missing myTime.sav shows that the refusal
// comes before any file is carried over.
TEST_F(SaveLoadMgrTest, BindingAGuestKeepsASaveTheChannelAlreadyHas) {
    SaveAll();
    const std::string theirs = "/d/res/google/u1/save/World0/myData.sav";
    fs->CreateDirectories(engine::PathParent(theirs));
    fs->WriteAll(theirs, "theirs");
    LogCapture log;
    std::string error;
    EXPECT_FALSE(SaveLoadMgr::CopyGuestSave2NewPath(1, "", error));
    std::string s;
    ASSERT_TRUE(fs->ReadAll(theirs, s));
    EXPECT_EQ(s, "theirs");
    EXPECT_FALSE(fs->Exists("/d/res/google/u1/save/World0/myTime.sav"));
    EXPECT_TRUE(fs->Exists(kSlot + "myData.sav"));  // the guest save stays where it was
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already holds a save"));
    EXPECT_TRUE(Shown("commonDialog", "异常！"));
}

// The player and time backups belong together, so a new player file beside an old time file must
// not occur. Each fault breaks a different step, and after each one both old files must be there
// with no temporary files left.
TEST_F(SaveLoadMgrTest, AFailedBackupKeepsTheOldPair) {
    ASSERT_TRUE(SaveLoadMgr::SaveBak());
    const std::string oldData = File("myData.bak"), oldTime = File("myTime.bak");
    user->viewUser->mana = 999999;
    user->gameTimeSaved = fixture::MidGameTime();
    // Changes the time record as well, because a backup whose bytes are unchanged is not written
    // and its fault would not be met. The assertion below confirms the difference.
    user->gameTimeSaved->gameMinutes += 60;
    ASSERT_NE(savetest::Write(user->gameTimeSaved), oldTime);

    struct Case {
        const char* what;
        std::function<void()> fault;
    };
    const Case cases[] = {
        {"the time backup's write fails", [&] { fs->faults.failWritesContaining = "myTime.bak"; }},
        {"the player backup's write fails half-way",
         [&] {
             fs->faults.failWritesContaining = "myData.bak";
             fs->faults.partialBytes = 10;
         }},
        {"the renames fail", [&] { fs->faults.failRenames = true; }},
    };
    for (const auto& c : cases) {
        c.fault();
        UITestUtil::ResetUI();
        LogCapture log;
        EXPECT_FALSE(SaveLoadMgr::SaveBak()) << c.what;
        // Resets every fault switch at once, including partialBytes, so that the next case fails
        // only in its own way.
        fs->faults = {};
        EXPECT_EQ(File("myData.bak"), oldData) << c.what;
        EXPECT_EQ(File("myTime.bak"), oldTime) << c.what;
        EXPECT_FALSE(fs->Exists(kSlot + "myData.bak.tmp")) << c.what;
        EXPECT_FALSE(fs->Exists(kSlot + "myTime.bak.tmp")) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "backup not written")) << c.what;
        EXPECT_TRUE(Shown("toast", "Exception: ")) << c.what;
    }

    // Both files are flushed before either replaces its old one.
    const int flushes = fs->flushCount;
    ASSERT_TRUE(SaveLoadMgr::SaveBak());
    EXPECT_EQ(fs->flushCount, flushes + 2);
    EXPECT_EQ(File("myData.bak"), savetest::Write(user->viewUser));
    EXPECT_EQ(File("myTime.bak"), savetest::Write(user->gameTimeSaved));

    // A file that holds its new bytes already is not written again; the other one is.
    ASSERT_TRUE(SaveLoadMgr::SaveBak());
    EXPECT_EQ(fs->flushCount, flushes + 2);
    // Changes the time record alone, so one file is flushed and the count goes from two above the
    // start to three.
    user->gameTimeSaved->gameMinutes += 1;
    ASSERT_TRUE(SaveLoadMgr::SaveBak());
    EXPECT_EQ(fs->flushCount, flushes + 3);
    EXPECT_EQ(File("myData.bak"), savetest::Write(user->viewUser));
    EXPECT_EQ(File("myTime.bak"), savetest::Write(user->gameTimeSaved));
    EXPECT_FALSE(fs->Exists(kSlot + "myData.bak.tmp"));
}

TEST_F(SaveLoadMgrTest, CloudSaveRefusesNullRecords) {
    // The host is the engine's, so each SetUp below hands out a fresh one.
    auto h = []() -> SaveLoadMgr::Host& { return *SaveLoadMgr::host(); };
    SaveLoadMgr::SaveOnCloud("open-1");
    // A copy, not a reference: the SetUp calls below replace the host that owns these fields, and
    // the download part still needs them as valid input.
    const auto good = h().sentFields;
    ASSERT_EQ(h().sentAction, "saveChunk");

    // Upload: each null record stops it before anything is sent.
    for (int which = 0; which < 3; ++which) {
        // The fresh host has no action recorded from the upload above, and the fresh records
        // ensure that exactly one of them is null.
        SetUp();
        if (which == 0) user->viewUser = nullptr;
        if (which == 1) user->gameTimeSaved = nullptr;
        if (which == 2) user->existingPassengers = nullptr;
        LogCapture log;
        SaveLoadMgr::SaveOnCloud("open-1");
        EXPECT_EQ(h().sentAction, "") << which;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveOnCloud")) << which;
        EXPECT_TRUE(Shown("toast", "Exception: ")) << which;
    }

    // Download: a null player record or time stamp is not handed on.
    const std::string nullGraph = SaveLoadMgr::ToBase64(savetest::Write(std::shared_ptr<PBViewUser>()));
    // A null player and a null time stamp serialize to the same bytes, so one text can stand in
    // for either field.
    ASSERT_EQ(nullGraph, SaveLoadMgr::ToBase64(savetest::Write(std::shared_ptr<GameTime>())));
    for (int which = 0; which < 2; ++which) {
        SetUp();
        LogCapture log;
        SaveLoadMgr::LoadCloudSave(which == 0 ? nullGraph : good.at("bin1"), which == 1 ? nullGraph : good.at("bin2"),
                                   good.at("bin3"));
        // Two of the three parts are good in each round, yet none may be handed on: the host gets
        // a complete set or nothing.
        EXPECT_FALSE(h().cloudUser || h().cloudTime || h().cloudPassengers) << which;
        EXPECT_TRUE(Shown("commonDialog", "加载异常: ")) << which;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadCloudSave")) << which;
        // Uses count because looking the key up with [] would insert it.
        EXPECT_EQ(h().intPrefs.count("V1.1.14b"), 0u) << which;
    }
}

namespace {
// Counts the folder checks and creations a save makes (not those the memory
// file system makes for itself while writing).
class FolderCountingFs : public engine::MemoryFileSystem {
public:
    // Skips checks made while the base class is inside WriteAll, so the counter shows those the
    // save manager asks for itself.
    bool DirectoryExists(const std::string& path) const override {
        if (!writing_) ++checks;
        return MemoryFileSystem::DirectoryExists(path);
    }
    bool WriteAll(const std::string& path, const std::string& data) override {
        // The flag is raised only around the base call. That call may come back into the override
        // above through virtual dispatch.
        writing_ = true;
        const bool ok = MemoryFileSystem::WriteAll(path, data);
        writing_ = false;
        return ok;
    }
    bool CreateDirectories(const std::string& path) override {
        ++creations;
        return MemoryFileSystem::CreateDirectories(path);
    }
    // Mutable because DirectoryExists is const but still has to count.
    mutable int checks = 0;
    int creations = 0;

private:
    bool writing_ = false;
};
}  // namespace

TEST_F(SaveLoadMgrTest, SaveFoldersAreCheckedOnceAndMadeAgainWhenGone) {
    auto counting = std::make_shared<FolderCountingFs>();
    // The fixture's pointer is swapped too, so that its helpers see the new file system, while
    // `counting` keeps access to the counters. The records in memory are unaffected and are ready
    // to be saved.
    fs = counting;
    engine::FileSystem::SetCurrent(fs);
    SaveAll();
    // Read after the first save, which may check and create folders. Twenty further saves must
    // leave both numbers as they are.
    const int checks = counting->checks, creations = counting->creations;
    EXPECT_LE(creations, 2);  // the save root and the slot folder
    for (int i = 0; i < 20; ++i) SaveAll();
    EXPECT_EQ(counting->checks, checks);
    EXPECT_EQ(counting->creations, creations);

    // A folder deleted behind the save manager's back is made again by the next save.
    fs->RemoveDirectory("/d/res/guest/u1/save");
    EXPECT_TRUE(SaveLoadMgr::SaveUserData(0));
    EXPECT_TRUE(fs->Exists(kSlot + "myData.sav"));
}

// The tool rewrites a file in place: the .sav starts as Base64 text and ends as the decoded bytes.
// The three calls cover a good text, a missing file and a text that cannot be decoded.
TEST_F(SaveLoadMgrTest, TheUploadedSaveToolTurnsBase64TextsBackIntoSaveFiles) {
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. Three escaped bytes and "save" make 7.
    const std::string bytes("\x00\x01\x02save", 7);
    const std::string good = ProcessUploadedSave::UploadedPath("myData");
    EXPECT_EQ(good, "/d/res/uploaded/myData.sav");
    ASSERT_TRUE(fs->CreateDirectories("/d/res/uploaded"));
    ASSERT_TRUE(fs->WriteAll(good, SaveLoadMgr::ToBase64(bytes)));
    ASSERT_TRUE(fs->WriteAll(ProcessUploadedSave::UploadedPath("passengers"), "not base64!"));
    // The echo setting is process-wide, so it is switched back on right after the three calls.
    engine::Log::SetEcho(false);
    engine::LogCapture cap;
    EXPECT_TRUE(ProcessUploadedSave::Process("myData"));
    EXPECT_FALSE(ProcessUploadedSave::Process("myTime"));
    EXPECT_FALSE(ProcessUploadedSave::Process("passengers"));
    engine::Log::SetEcho(true);
    std::string s;
    ASSERT_TRUE(fs->ReadAll(good, s));
    EXPECT_EQ(s, bytes);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "done!"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "/d/res/uploaded/myTime.sav not exist"));
    ASSERT_TRUE(fs->ReadAll(ProcessUploadedSave::UploadedPath("passengers"), s));
    EXPECT_EQ(s, "not base64!") << "a text that is not Base64 is left as it was";
    ASSERT_EQ(ProcessUploadedSave::Buttons().size(), 3u);
    EXPECT_EQ(ProcessUploadedSave::Buttons()[2].rect, (engine::Rect{50, 170, 150, 50}));
}

// Binding copies first and removes the guest's files only once the copies exist. If copying fails,
// the complete file listing must be the same as before.
TEST_F(SaveLoadMgrTest, BindingAGuestThatCannotCopyKeepsTheGuestSaveWhole) {
    SaveAll();
    const auto guestFiles = fs->Files();
    std::string error;
    fs->faults.failCopies = true;
    EXPECT_FALSE(SaveLoadMgr::CopyGuestSave2NewPath(2, "qq-open-id", error));
    EXPECT_NE(error.find("cannot copy"), std::string::npos) << error;
    EXPECT_EQ(fs->Files(), guestFiles) << "nothing is left half-copied and the guest keeps every file";
    EXPECT_TRUE(Shown("commonDialog", "异常！"));

    // The bound identity's folder takes the save once copying works.
    fs->faults = {};
    ASSERT_TRUE(SaveLoadMgr::CopyGuestSave2NewPath(2, "qq-open-id", error)) << error;
    std::string moved;
    EXPECT_TRUE(
        fs->ReadAll(SaveLoadMgr::GetLocalDataPathStrWithChannelAndUID(2, "qq-open-id") + "World0/myData.sav", moved));
    // Compared with the snapshot taken before the first attempt, since the guest's own file is
    // gone by now.
    EXPECT_EQ(moved, guestFiles.at(kSlot + "myData.sav"));
    EXPECT_FALSE(fs->Exists(kSlot + "myData.sav"));
}
