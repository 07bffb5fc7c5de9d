#include "engine/core/Containers.h"
#include "engine/fs/FileSystem.h"
#include "engine/core/Random.h"

#include <vector>

#include <gtest/gtest.h>

using namespace engine;

TEST(Containers, NullAndEmptyAreDifferent) {
    Text t;
    EXPECT_TRUE(t.IsNull());
    t = "";
    EXPECT_FALSE(t.IsNull());
    EXPECT_TRUE(t.IsNullOrEmpty());
    List<int> l;
    EXPECT_TRUE(l.IsNull());
    l.Ensure();
    EXPECT_FALSE(l.IsNull());
    EXPECT_TRUE(l.empty());
}

TEST(Containers, DictKeepsInsertionOrderAcrossRemoval) {
    auto d = Dict<int, int>::Empty();
    d.Set(3, 30);
    d.Set(1, 10);
    d.Set(2, 20);
    d.Remove(1);
    d.Set(1, 11);
    d.Set(3, 31);
    std::vector<int> keys = d.Keys();
    EXPECT_EQ(keys, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(*d.Find(3), 31);
    EXPECT_FALSE(d.Add(2, 0));
}

TEST(FileSystem, AtomicWriteKeepsOldFileWhenRenameFails) {
    MemoryFileSystem fs;
    fs.CreateDirectories("/d");
    ASSERT_TRUE(fs.WriteAtomic("/d/a.sav", "old", true));
    fs.faults.failRenames = true;
    EXPECT_FALSE(fs.WriteAtomic("/d/a.sav", "new", true));
    std::string s;
    ASSERT_TRUE(fs.ReadAll("/d/a.sav", s));
    EXPECT_EQ(s, "old");
    EXPECT_EQ(fs.flushCount, 2);
}

TEST(FileSystem, FailedWriteLeavesPartialTemporaryOnly) {
    MemoryFileSystem fs;
    fs.CreateDirectories("/d");
    ASSERT_TRUE(fs.WriteAtomic("/d/a.sav", "old", false));
    fs.faults.failWritesContaining = "a.sav";
    fs.faults.partialBytes = 1;
    EXPECT_FALSE(fs.WriteAtomic("/d/a.sav", "new", false));
    std::string s;
    ASSERT_TRUE(fs.ReadAll("/d/a.sav", s));
    EXPECT_EQ(s, "old");
    EXPECT_FALSE(fs.Exists("/d/a.sav.tmp"));
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Random, AStreamRepeatsWithTheSharedSeedAndLeavesTheSharedSequenceAlone) {
    auto firstDraws = [](Random r) {
        std::vector<uint32_t> v;
        for (int i = 0; i < 4; ++i) v.push_back(r.NextU32());
        return v;
    };
    Random::Shared().Seed(7);
    const Random sharedAt7 = Random::Shared();
    const auto cars = firstDraws(Random::Stream(1));
    EXPECT_EQ(firstDraws(Random::Stream(1)), cars) << "the same seed and stream repeat";
    EXPECT_NE(firstDraws(Random::Stream(2)), cars) << "another stream draws otherwise";
    EXPECT_NE(firstDraws(Random::Shared()), cars) << "a stream is not the shared sequence";
    EXPECT_EQ(firstDraws(Random::Shared()), firstDraws(sharedAt7)) << "making and drawing a stream took nothing";
    Random::Shared().Seed(8);
    EXPECT_NE(firstDraws(Random::Stream(1)), cars) << "another game seed, another stream";
}
