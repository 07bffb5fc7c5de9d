/*
 * Checks the null and empty states of the containers, the order of dictionary keys, file writes
 * that must succeed whole or leave the old file, and seeded random sequences. The file tests
 * either set faults on a MemoryFileSystem or work in a fresh temporary folder on the real disk,
 * which they remove at the end. NotingDisk records the paths that WriteAtomic hands to WriteAll
 * and Flush, so a test can tell which route a write took. The stream test seeds the shared
 * generator before it draws, since that state outlives a single test.
 */
#include "engine/core/Containers.h"
#include "engine/fs/FileSystem.h"
#include "engine/core/Random.h"

#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include <gtest/gtest.h>

using namespace engine;

TEST(Containers, NullAndEmptyAreDifferent) {
    Text t;
    EXPECT_TRUE(t.IsNull());
    // Assigning an empty string ends the null state, so IsNull and IsNullOrEmpty part ways from
    // here on.
    t = "";
    EXPECT_FALSE(t.IsNull());
    EXPECT_TRUE(t.IsNullOrEmpty());
    List<int> l;
    EXPECT_TRUE(l.IsNull());
    // Ensure turns a null list into an empty one and adds no element.
    l.Ensure();
    EXPECT_FALSE(l.IsNull());
    EXPECT_TRUE(l.empty());
}

TEST(Containers, DictKeepsInsertionOrderAcrossRemoval) {
    auto d = Dict<int, int>::Empty();
    d.Set(3, 30);
    d.Set(1, 10);
    d.Set(2, 20);
    // Removal gives up the key's place, so setting 1 again puts it last, while setting 3 again
    // changes only its value. The order goes from 3, 1, 2 to 3, 2 and then to 3, 2, 1.
    d.Remove(1);
    d.Set(1, 11);
    d.Set(3, 31);
    std::vector<int> keys = d.Keys();
    EXPECT_EQ(keys, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(*d.Find(3), 31);
    // Add refuses a key that is present, where Set overwrites it.
    EXPECT_FALSE(d.Add(2, 0));
}

TEST(FileSystem, AtomicWriteKeepsOldFileWhenRenameFails) {
    MemoryFileSystem fs;
    fs.CreateDirectories("/d");
    ASSERT_TRUE(fs.WriteAtomic("/d/a.sav", "old", true));
    // Set only after the first write, so that there is an old file to keep.
    fs.faults.failRenames = true;
    EXPECT_FALSE(fs.WriteAtomic("/d/a.sav", "new", true));
    std::string s;
    ASSERT_TRUE(fs.ReadAll("/d/a.sav", s));
    EXPECT_EQ(s, "old");
    // Both calls flushed, the second one too: the new bytes are synced before the rename is tried.
    EXPECT_EQ(fs.flushCount, 2);
}

namespace {
// The disk, noting every WriteAll and Flush it is asked for; with `ownWrite` its
// WriteAll writes the bytes its own way instead of through the disk's.
class NotingDisk : public DiskFileSystem {
public:
    explicit NotingDisk(bool ownWrite) : ownWrite_(ownWrite) {}
    // Both ways end with the data at `path`. The own way writes beside it under ".own" and renames
    // that file into place. The qualified calls go straight to the base class, so the ".own" file
    // does not show up in `written`.
    bool WriteAll(const std::string& path, const std::string& data) override {
        written.push_back(path);
        if (!ownWrite_) return DiskFileSystem::WriteAll(path, data);
        std::filesystem::remove(path);
        return DiskFileSystem::WriteAll(path + ".own", data) && DiskFileSystem::Rename(path + ".own", path);
    }
    // Noted before the call, so a flush that fails is recorded as well.
    bool Flush(const std::string& path) override {
        flushed.push_back(path);
        return DiskFileSystem::Flush(path);
    }
    std::vector<std::string> written, flushed;

private:
    bool ownWrite_;
};
}  // namespace

// On the disk a flushed atomic write still goes through a subclass's WriteAll (once,
// into the temporary file) and syncs inside it, without a second open through Flush;
// a WriteAll that writes its own way gets its Flush. Either way the file holds the
// new bytes, no temporary is left, and a missing folder fails the write and makes nothing.
TEST(FileSystem, DiskAtomicWritesGoThroughASubclassesWriteAll) {
    // mkdtemp replaces the six X's in the string's own buffer, so `dir` holds the real folder name
    // only after the next line.
    std::string dir = (std::filesystem::temp_directory_path() / "airline-fs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/a.sav", tmp = path + ".tmp";
    struct Case {
        bool ownWrite, flush;
        // The paths one atomic write should pass to Flush.
        std::vector<std::string> flushed;
    };
    for (const Case& c :
         {Case{false, true, {}}, Case{false, false, {}}, Case{true, true, {tmp}}, Case{true, false, {}}}) {
        SCOPED_TRACE(std::string(c.ownWrite ? "own write, " : "disk's write, ") +
                     (c.flush ? "flushed" : "not flushed"));
        NotingDisk fs(c.ownWrite);
        ASSERT_TRUE(fs.WriteAtomic(path, "old", c.flush));
        // The second write replaces an existing file with a much longer one; reading it back whole
        // shows that nothing was cut off or left from the first.
        ASSERT_TRUE(fs.WriteAtomic(path, std::string(70000, 'n'), c.flush));
        std::string s;
        ASSERT_TRUE(fs.ReadAll(path, s));
        EXPECT_EQ(s, std::string(70000, 'n'));
        EXPECT_FALSE(fs.Exists(tmp));
        // One entry for each of the two writes, both for the temporary: the real path is never
        // written directly. This is checked before the failing write below, which may add entries
        // of its own.
        EXPECT_EQ(fs.written, (std::vector<std::string>{tmp, tmp}));
        std::vector<std::string> flushed;
        // The expectation is for one write and two were made, so it is repeated: two entries of
        // the temporary for a flushed own write, none in the other cases.
        for (int i = 0; i < 2; ++i) flushed.insert(flushed.end(), c.flushed.begin(), c.flushed.end());
        EXPECT_EQ(fs.flushed, flushed);
        EXPECT_FALSE(fs.WriteAtomic(dir + "/missing/a.sav", "new", c.flush));
        EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
    }
    std::filesystem::remove_all(dir);
}

// Appending makes a missing file and adds at its end, on the disk and in memory
// alike; a file in a folder that does not exist is not made.
TEST(FileSystem, AppendAddsAtTheEndOfTheFile) {
    std::string dir = (std::filesystem::temp_directory_path() / "airline-fs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    DiskFileSystem disk;
    MemoryFileSystem memory;
    // The memory file system keeps its own folders, so it needs the same folder made in it before
    // a file can be appended there.
    memory.CreateDirectories(dir);
    // The casts give both list elements one type; without them the loop could not deduce what the
    // list holds.
    for (FileSystem* fs : {static_cast<FileSystem*>(&disk), static_cast<FileSystem*>(&memory)}) {
        SCOPED_TRACE(fs == &disk ? "disk" : "memory");
        const std::string path = dir + "/events.jsonl";
        ASSERT_TRUE(fs->Append(path, "one\n"));
        ASSERT_TRUE(fs->Append(path, "two\n"));
        std::string s;
        ASSERT_TRUE(fs->ReadAll(path, s));
        EXPECT_EQ(s, "one\ntwo\n");
        EXPECT_FALSE(fs->Append(dir + "/missing/events.jsonl", "one\n"));
        EXPECT_FALSE(fs->Exists(dir + "/missing/events.jsonl"));
    }
    std::filesystem::remove_all(dir);
}

TEST(FileSystem, FailedWriteLeavesPartialTemporaryOnly) {
    MemoryFileSystem fs;
    fs.CreateDirectories("/d");
    ASSERT_TRUE(fs.WriteAtomic("/d/a.sav", "old", false));
    // The match is on a part of the path, so it also takes in "/d/a.sav.tmp", the temporary an
    // atomic write fills first. The write fails there, before the old file is touched.
    fs.faults.failWritesContaining = "a.sav";
    fs.faults.partialBytes = 1;
    EXPECT_FALSE(fs.WriteAtomic("/d/a.sav", "new", false));
    std::string s;
    ASSERT_TRUE(fs.ReadAll("/d/a.sav", s));
    EXPECT_EQ(s, "old");
    EXPECT_FALSE(fs.Exists("/d/a.sav.tmp"));
}

// The damaged bytes must survive in every case. MoveAside returns the new name when the file
// moved, replacing an earlier copy, and an empty string when the rename fails and the file stays
// where it was.
TEST(FileSystem, ADamagedFileMovesAsideOverAnOlderOneOrStaysWhereItCannotMove) {
    struct Case {
        const char* what;
        const char* older;  // an earlier damaged copy, or null
        bool failRenames;
        const char* returned;
    } cases[] = {
        {"a first damaged file", nullptr, false, "/d/a.json.damaged"},
        {"over an older damaged copy", "older bytes", false, "/d/a.json.damaged"},
        {"a move the disk refuses", nullptr, true, ""},
    };
    for (const Case& c : cases) {
        MemoryFileSystem fs;
        fs.CreateDirectories("/d");
        // The JSON is cut off after its first field; the same bytes are looked for after the move.
        fs.WriteAll("/d/a.json", "{\"a\": 1,");
        if (c.older) fs.WriteAll("/d/a.json.damaged", c.older);
        fs.faults.failRenames = c.failRenames;
        EXPECT_EQ(fs.MoveAside("/d/a.json"), c.returned) << c.what;
        std::string kept;
        // A refused rename leaves the bytes under the old name, otherwise they are under the new
        // one.
        const std::string at = c.failRenames ? "/d/a.json" : "/d/a.json.damaged";
        EXPECT_TRUE(fs.ReadAll(at, kept) && kept == "{\"a\": 1,") << c.what;
        EXPECT_EQ(fs.Exists("/d/a.json"), c.failRenames) << c.what;
    }
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        // Each generator is drawn from once a turn, so the two stay in step; the upper bound is
        // left out, which makes 3 to 8 the possible values.
        int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Random, AStreamRepeatsWithTheSharedSeedAndLeavesTheSharedSequenceAlone) {
    // Takes the generator by value: the draws move a copy on, and the one passed in stays where it
    // was. The comparisons below rely on this.
    auto firstDraws = [](Random r) {
        std::vector<uint32_t> v;
        for (int i = 0; i < 4; ++i) v.push_back(r.NextU32());
        return v;
    };
    Random::Shared().Seed(7);
    // A copy of the shared state from before the first stream is made, to compare with later.
    const Random sharedAt7 = Random::Shared();
    const auto cars = firstDraws(Random::Stream(1));
    EXPECT_EQ(firstDraws(Random::Stream(1)), cars) << "the same seed and stream repeat";
    EXPECT_NE(firstDraws(Random::Stream(2)), cars) << "another stream draws otherwise";
    EXPECT_NE(firstDraws(Random::Shared()), cars) << "a stream is not the shared sequence";
    EXPECT_EQ(firstDraws(Random::Shared()), firstDraws(sharedAt7)) << "making and drawing a stream took nothing";
    // A stream is derived from the shared seed as well as its number, so stream 1 now draws other
    // values.
    Random::Shared().Seed(8);
    EXPECT_NE(firstDraws(Random::Stream(1)), cars) << "another game seed, another stream";
}
