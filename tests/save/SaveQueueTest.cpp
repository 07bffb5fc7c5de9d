// When the save files reach the disk: once at the end of the frame that asked,
// and on the virtual clock at most every 50 ms of wall time.
#include "save/SaveQueue.h"
#include "support/UITestUtil.h"

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/fs/FileSystem.h"
#include "app/GameRulesHooks.h"
#include "gui/UIUtil.h"
#include "model/DataSysMgr.h"
#include "model/PBPassengers.h"
#include "model/RulesHooks.h"
#include "model/UserLookup.h"
#include "save/SaveLoadMgr.h"
#include "support/CompanyFixture.h"
#include "support/SaveHostSetup.h"
#include "support/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include "support/SourcePaths.h"

namespace {

const std::string kSlot = "/d/res/guest/u1/save/World0/";

// Counts the files renamed into place: one per write that reached the disk. With
// `threadSafe` it stands for a disk the save worker may use, whose flushes the test can
// hold: the worker waits inside one until the test lets it go (so the test touches the
// files only while the worker waits there or has finished).
class CountingFs : public engine::MemoryFileSystem {
public:
    bool Rename(const std::string& from, const std::string& to) override {
        const bool ok = MemoryFileSystem::Rename(from, to);
        if (ok) ++renamed[to];
        if (onRename) onRename();
        return ok;
    }
    bool Flush(const std::string& path) override {
        std::unique_lock lock(gate);
        ++flushesBegun;
        moved.notify_all();
        moved.wait(lock, [this] { return !holdFlushes; });
        return MemoryFileSystem::Flush(path);
    }
    bool ThreadSafe() const override { return threadSafe; }
    void HoldFlushes(bool hold) {
        std::lock_guard lock(gate);
        holdFlushes = hold;
        moved.notify_all();
    }
    // Waits until `n` flushes have begun.
    void AwaitFlushes(int n) {
        std::unique_lock lock(gate);
        moved.wait(lock, [&] { return flushesBegun >= n; });
    }
    int FlushesBegun() {
        std::lock_guard lock(gate);
        return flushesBegun;
    }
    std::map<std::string, int> renamed;
    std::function<void()> onRename;  // a slow disk moves the wall clock on
    bool threadSafe = false;

private:
    std::mutex gate;
    std::condition_variable moved;
    bool holdFlushes = false;
    int flushesBegun = 0;
};

// Runs what the test gives it in its Update, as a screen or the model would.
class Changer : public engine::Component {
public:
    void Update() override {
        if (step) step();
    }
    std::function<void()> step;
};

class SaveQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs = std::make_shared<CountingFs>();
        engine::FileSystem::SetCurrent(fs);
        eng = std::make_unique<engine::Engine>(std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc)));
        // The save host, the queue and its counts are the engine's: fresh ones, on the test's wall clock.
        user = savetest::InstallMidGameSave(mgr);
        SaveQueue::SetWallClock([this] { return wallMs; });
        // The failure toast is a real one: its template and a UI root.
        UITestUtil::CopyContent(*fs, "/content", {"UI/ToastUI"});
        engine::TemplateLibrary::SetRoot("/content");
        engine::TemplateLibrary::ClearCache();
        UITestUtil::EnsureUIRoot();
        UITestUtil::ResetUI();
        InstallGameRulesHooks();
        changer = engine::GameObject::Create("changer")->AddComponent<Changer>();
    }
    void TearDown() override {
        RulesHooks::Reset();
        UITestUtil::ResetUI();
        eng.reset();
        engine::TemplateLibrary::SetRoot(AIRLINE_CONTENT_DIR);
        engine::TemplateLibrary::ClearCache();
        engine::FileSystem::SetCurrent(nullptr);
    }
    // One frame in which the company's cash becomes `cash` and is saved.
    void FrameSaving(int64_t cash) {
        changer->step = [this, cash] {
            user->viewUser->myCompany->cash = cash;
            SaveLoadMgr::SaveUserData(0);
        };
        eng->Step();
        changer->step = nullptr;
    }
    // The cash in the player file on disk; -1 without a readable file.
    int64_t CashOnDisk() {
        std::string bytes;
        if (!fs->ReadAll(kSlot + "myData.sav", bytes)) return -1;
        std::shared_ptr<PBViewUser> read;
        if (!SaveSerializer::Deserialize(bytes, read) || !read) return -1;
        return read->myCompany->cash;
    }
    int Writes() { return fs->renamed[kSlot + "myData.sav"]; }

    std::shared_ptr<CountingFs> fs;
    DataSysMgr mgr;
    std::shared_ptr<DataSysUser> user;
    std::unique_ptr<engine::Engine> eng;
    Changer* changer = nullptr;
    int64_t wallMs = 0;
};

}  // namespace

TEST_F(SaveQueueTest, FiftyChangesInOneFrameGiveOneWriteOfTheLastState) {
    bool onDiskDuringTheFrame = true;
    changer->step = [&] {
        for (int i = 1; i <= 50; ++i) {
            user->viewUser->myCompany->cash = 1000 + i;
            EXPECT_TRUE(SaveLoadMgr::SaveUserData(0));
        }
        onDiskDuringTheFrame = fs->Exists(kSlot + "myData.sav");
    };
    eng->Step();
    EXPECT_FALSE(onDiskDuringTheFrame);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(CashOnDisk(), 1050);
    // The requests are still counted one by one.
    EXPECT_EQ(SaveLoadMgr::SaveUserDataCount(), 50);
    EXPECT_EQ(SaveQueue::Requests().at(kSlot + "myData.sav"), 50);
    EXPECT_FALSE(SaveQueue::HasPending());
}

TEST_F(SaveQueueTest, OnTheVirtualClockAFileIsWrittenAtMostEveryFiftyMilliseconds) {
    SaveQueue::SetMinIntervalMs(50);
    struct Row {
        int64_t wallMs;
        int64_t cash;  // 0: a frame without a change
        int64_t onDisk;
    };
    const Row rows[] = {
        {0, 1, 1},  // the first write goes at once
        {10, 2, 1},  // within 50 ms of it: waits
        {49, 3, 1},  {50, 0, 3},  // the first frame end 50 ms after the last write, with the latest state
        {60, 4, 3},  {99, 0, 3}, {130, 5, 5},  // 80 ms after the last write
        {140, 6, 5},
    };
    for (const Row& r : rows) {
        wallMs = r.wallMs;
        if (r.cash) FrameSaving(r.cash);
        else eng->Step();
        EXPECT_EQ(CashOnDisk(), r.onDisk) << "at " << r.wallMs << " ms";
    }
    EXPECT_EQ(Writes(), 3);
    // The run's end (as a state change or a pause) writes what still waits.
    EXPECT_TRUE(SaveQueue::HasPending());
    SaveLoadMgr::WritePendingSaves();
    EXPECT_EQ(CashOnDisk(), 6);
    EXPECT_EQ(Writes(), 4);
    EXPECT_EQ(SaveLoadMgr::SaveUserDataCount(), 6);
}

TEST_F(SaveQueueTest, AWaitingFileHoldsTheStateOfTheFrameItWasAskedInWheneverItReachesTheDisk) {
    SaveQueue::SetMinIntervalMs(50);
    FrameSaving(31);  // written at once
    FrameSaving(32);  // waits for its interval
    changer->step = [this] { user->viewUser->myCompany->cash = 33; };  // a change nobody saves
    eng->Step();
    changer->step = nullptr;
    wallMs = 60;
    eng->Step();
    EXPECT_EQ(CashOnDisk(), 32);
    EXPECT_EQ(Writes(), 2);
    // What waits at a run's end is written as it was asked for, too.
    FrameSaving(34);
    user->viewUser->myCompany->cash = 35;
    SaveLoadMgr::WritePendingSaves();
    EXPECT_EQ(CashOnDisk(), 34);
    EXPECT_EQ(Writes(), 3);
}

// Frame ends between a file's requests skip their look while it cannot fall due;
// a change of the interval or of the clock is looked at again at once.
TEST_F(SaveQueueTest, AWaitingFileFollowsAChangedIntervalOrClockAtTheNextFrameEnd) {
    SaveQueue::SetMinIntervalMs(50);
    FrameSaving(1);  // written at once
    wallMs = 10;
    FrameSaving(2);  // waits until 50
    wallMs = 20;
    eng->Step();
    EXPECT_EQ(CashOnDisk(), 1);
    SaveQueue::SetMinIntervalMs(0);  // every frame's requests at its end
    eng->Step();
    EXPECT_EQ(CashOnDisk(), 2);

    SaveQueue::SetMinIntervalMs(50);
    wallMs = 30;
    FrameSaving(3);  // written at 20 ms: waits until 70
    eng->Step();
    EXPECT_EQ(CashOnDisk(), 2);
    int64_t otherClock = 1000;
    SaveQueue::SetWallClock([&otherClock] { return otherClock; });
    eng->Step();
    EXPECT_EQ(CashOnDisk(), 3);
    EXPECT_EQ(Writes(), 3);
    SaveQueue::SetWallClock([this] { return wallMs; });
}

TEST_F(SaveQueueTest, AFileWhoseWriteWasSlowWaitsFourTimesItsCostBeforeTheNext) {
    SaveQueue::SetMinIntervalMs(50);
    fs->onRename = [this] { wallMs += 30; };  // each write takes 30 ms
    FrameSaving(1);  // written at once, ends at 30
    wallMs = 100;  // past 50 ms, short of the 120 its cost asks
    FrameSaving(2);
    EXPECT_EQ(CashOnDisk(), 1);
    wallMs = 150;
    eng->Step();
    EXPECT_EQ(CashOnDisk(), 2);
    EXPECT_EQ(Writes(), 2);
}

TEST_F(SaveQueueTest, ASlowWriteOfOneFileHoldsBackTheOthersForFourTimesItsCost) {
    SaveQueue::SetMinIntervalMs(50);
    // The player file's write takes 30 ms; the time file's costs nothing of its own.
    fs->onRename = [this] { wallMs += 30; };
    FrameSaving(1);  // written at once, ends at 30: nothing is written before 150
    fs->onRename = nullptr;
    struct Case {
        int64_t wallMs;
        bool timeFileWritten;
    };
    for (const Case c : {Case{60, false}, Case{149, false}, Case{150, true}}) {
        wallMs = c.wallMs;
        const int before = fs->renamed[kSlot + "myTime.sav"];
        changer->step = [] { SaveLoadMgr::SaveGameTime(0); };
        eng->Step();
        changer->step = nullptr;
        EXPECT_EQ(fs->renamed[kSlot + "myTime.sav"] > before, c.timeFileWritten) << "at " << c.wallMs << " ms";
    }
    EXPECT_EQ(CashOnDisk(), 1);
}

// The passenger file, asked for every frame while many walk, is taken only when
// written: it holds the walkers as they then stand.
TEST_F(SaveQueueTest, AWaitingPassengerFileHoldsTheWalkersAsTheyStandWhenWritten) {
    SaveQueue::SetMinIntervalMs(50);
    user->existingPassengers = PBPassengers::New();
    auto lastIdOnDisk = [this] {
        std::string bytes;
        std::shared_ptr<PBPassengers> read;
        if (!fs->ReadAll(kSlot + "passengers.sav", bytes) || !SaveSerializer::Deserialize(bytes, read) || !read)
            return -1;
        return static_cast<int>(read->lastId);
    };
    for (uint32_t id : {1u, 2u}) {  // the first is written at once, the second waits
        changer->step = [this, id] {
            user->existingPassengers->lastId = id;
            SaveLoadMgr::SavePassengerData(0);
        };
        eng->Step();
    }
    changer->step = nullptr;
    EXPECT_EQ(lastIdOnDisk(), 1);
    user->existingPassengers->lastId = 3;
    SaveLoadMgr::WritePendingSaves();
    EXPECT_EQ(lastIdOnDisk(), 3);
}

TEST_F(SaveQueueTest, OnTheWallClockEveryFrameIsWrittenAtItsEnd) {
    for (int64_t cash : {7, 8, 9}) {
        FrameSaving(cash);  // the wall clock stands still: no interval applies
        EXPECT_EQ(CashOnDisk(), cash);
    }
    EXPECT_EQ(Writes(), 3);
}

TEST_F(SaveQueueTest, ACrashBetweenWriteAndRenameLeavesThePreviousSaveReadable) {
    SaveLoadMgr::SaveGameTime(0);  // outside a frame: written at once
    FrameSaving(11);
    ASSERT_EQ(CashOnDisk(), 11);
    fs->faults.failRenames = true;
    FrameSaving(12);
    const auto toasts = UITestUtil::Toasts();
    EXPECT_TRUE(std::any_of(toasts.begin(), toasts.end(), [](const auto& t) { return t.find("Exception: ") == 0; }));
    fs->faults.failRenames = false;
    // The game that loads finds the last save that was renamed into place.
    user->viewUser = nullptr;
    int32_t code = -1;
    EXPECT_TRUE(SaveLoadMgr::LoadUserData(0, code));
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(user->viewUser);
    EXPECT_EQ(user->viewUser->myCompany->cash, 11);
}

TEST_F(SaveQueueTest, WaitingSavesNeitherReviveAClearedSlotNorHideFromALoad) {
    SaveQueue::SetMinIntervalMs(50);
    FrameSaving(21);
    FrameSaving(22);  // waits for its interval
    ASSERT_TRUE(SaveQueue::HasPending());
    // A load reads what the game last asked to save.
    SaveLoadMgr::SaveGameTime(0);
    ASSERT_EQ(CashOnDisk(), 21);
    user->viewUser = nullptr;
    int32_t code = -1;
    SaveLoadMgr::LoadUserData(0, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(user->viewUser->myCompany->cash, 22);

    // The restart clears the slot; the save still waiting must not bring it back.
    FrameSaving(23);
    ASSERT_TRUE(SaveQueue::HasPending());
    SaveLoadMgr::ClearSaveSlot(0);
    SaveLoadMgr::WritePendingSaves();
    wallMs = 1000;
    eng->Step();
    EXPECT_FALSE(fs->Exists(kSlot + "myData.sav"));
    EXPECT_FALSE(fs->Exists(kSlot + "myTime.sav"));
}

TEST_F(SaveQueueTest, OnTheWallClockAFrameEndLeavesTheFlushToTheWorkerAndTheOldFileWholeUntilItLands) {
    fs->threadSafe = true;
    FrameSaving(30);
    SaveLoadMgr::WritePendingSaves();
    ASSERT_EQ(CashOnDisk(), 30);
    fs->HoldFlushes(true);
    FrameSaving(31);  // returns while the disk holds the flush
    fs->AwaitFlushes(2);
    EXPECT_EQ(CashOnDisk(), 30) << "the new file is renamed in only once flushed";
    // Later frames do not write the file again while its write is on the worker: its latest state waits.
    FrameSaving(32);
    FrameSaving(33);
    EXPECT_EQ(fs->FlushesBegun(), 2);
    EXPECT_TRUE(SaveQueue::HasPending());
    fs->HoldFlushes(false);
    // What reads the files first writes what waits, after the worker's writes.
    SaveLoadMgr::WritePendingSaves();
    EXPECT_EQ(CashOnDisk(), 33);
    EXPECT_EQ(Writes(), 3);
    EXPECT_FALSE(SaveQueue::HasPending());

    // A failed write on the worker is told on the game thread, with its toast, and the old file stays.
    fs->faults.failRenames = true;
    FrameSaving(34);
    SaveLoadMgr::WritePendingSaves();
    const auto toasts = UITestUtil::Toasts();
    EXPECT_TRUE(std::any_of(toasts.begin(), toasts.end(), [](const auto& t) { return t.find("Exception: ") == 0; }));
    fs->faults.failRenames = false;
    EXPECT_EQ(CashOnDisk(), 33);
}
