// The game's records against streams written by hand from the format's tables
// (tests/fixtures/save): the reader takes each field from them, and the writer
// produces exactly those bytes.
#include "engine/core/Log.h"
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "model/PBViewUser.h"
#include "save/SaveSerializer.h"
#include "save/SaveTestRecords.h"
#include "save/SaveText.h"
#include "support/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using engine::LogCapture;
using engine::LogLevel;
using savetest::Fixture;
using savetest::Read;
using savetest::SameBytes;
using savetest::Write;

namespace {

// Golden streams name the game's own types, so nothing may be logged.
void ExpectQuiet(const LogCapture& log) {
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

std::shared_ptr<PBPassengerInfo> Passenger(uint32_t id, uint16_t need, engine::List<uint16_t> done, float x, float y,
                                           int32_t sur, int32_t pre, int32_t prof, int32_t age, int32_t gender,
                                           uint16_t hat, uint16_t bag) {
    auto p = PBPassengerInfo::New();
    p->id = id;
    p->flightId = 7;
    p->currentNeed = need;
    p->needsDone = std::move(done);
    p->posX = x;
    p->posY = y;
    p->surNameIdx = sur;
    p->preNameIdx = pre;
    p->professional = prof;
    p->age = age;
    p->gender = gender;
    p->hat = hat;
    p->bag = bag;
    return p;
}

// What passengers.hex holds.
std::shared_ptr<PBPassengers> FixturePassengers() {
    auto p = PBPassengers::New();
    p->lastId = 2;
    p->allInfo.Set(1, Passenger(1, 2, {3, 10}, 1.5f, -3.25f, 5, 4, 2, 35, 1, 1, 0));
    p->allInfo.Set(2, Passenger(2, 15, engine::List<uint16_t>::Empty(), 0.0f, 2.0f, 0, 9, 0, 60, 0, 0, 3));
    return p;
}

template <class R>
void ExpectRefused(const std::string& bytes, const char* reason) {
    std::shared_ptr<R> r = std::make_shared<R>();
    std::string error;
    EXPECT_FALSE(SaveSerializer::Deserialize(bytes, r, &error)) << R::kTypeName;
    EXPECT_FALSE(r) << R::kTypeName;
    EXPECT_NE(error.find(reason), std::string::npos) << R::kTypeName << ": " << error;
}

}  // namespace

TEST(SaveFixtures, TimeFileIsReadAndWrittenExactly) {
    const std::string bytes = Fixture("time.hex");
    LogCapture log;
    auto t = Read<GameTime>(bytes);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->localSysTime, 638100000000000000LL);
    EXPECT_EQ(t->gameMinutes, 4321);
    ExpectQuiet(log);

    auto mine = std::make_shared<GameTime>();
    mine->localSysTime = 638100000000000000LL;
    mine->gameMinutes = 4321;
    const std::string written = Write(mine);
    EXPECT_TRUE(SameBytes(written, bytes));
}

TEST(SaveFixtures, DictionaryExampleIsReadAndWrittenExactly) {
    const std::string bytes = Fixture("guide-dictionary.hex");
    LogCapture log;
    auto u = Read<PBViewUser>(bytes);
    ASSERT_TRUE(u);
    ASSERT_EQ(u->NBGStatusDic.Count(), 1);
    ASSERT_TRUE(u->NBGStatusDic.Find(51003));
    EXPECT_TRUE(*u->NBGStatusDic.Find(51003));
    ExpectQuiet(log);
    // Members the stream lacks stay as a read record starts: no constructor ran.
    EXPECT_EQ(u->myCompany, nullptr);
    EXPECT_TRUE(u->name.IsNull());
    EXPECT_EQ(u->tigerMachineTickets, 0);
    EXPECT_TRUE(u->achievementDone.IsNull());
    EXPECT_TRUE(u->commersialType2CardBoard.IsNull());

    // A record of that one member writes the whole stream.
    auto guide = std::make_shared<savetest::GuideUser>();
    guide->NBGStatusDic.Set(51003, true);
    const std::string written = Write(guide);
    EXPECT_TRUE(SameBytes(written, bytes));

    // The full player record, with no company before it, writes the same
    // dictionary node: the same type and reference ids come first to it.
    const std::string member = "\x01" + SaveText::EncodeWide("NBGStatusDic");
    const auto at = bytes.find(member);
    ASSERT_NE(at, std::string::npos);
    const std::string node = bytes.substr(at, bytes.size() - 1 - at);
    auto full = std::make_shared<PBViewUser>();
    full->NBGStatusDic.Set(51003, true);
    EXPECT_NE(Write(full).find(node), std::string::npos);
}

TEST(SaveFixtures, PassengerFileIsReadAndWrittenExactly) {
    const std::string bytes = Fixture("passengers.hex");
    LogCapture log;
    auto p = Read<PBPassengers>(bytes);
    ASSERT_TRUE(p);
    ExpectQuiet(log);
    EXPECT_EQ(p->lastId, 2u);
    ASSERT_EQ(p->allInfo.Keys(), (std::vector<uint32_t>{1, 2}));
    struct Want {
        uint32_t id;
        uint16_t need;
        engine::List<uint16_t> done;
        float x, y;
        int32_t sur, pre, prof, age, gender;
        uint16_t hat, bag;
    };
    const Want wants[] = {
        {1, 2, {3, 10}, 1.5f, -3.25f, 5, 4, 2, 35, 1, 1, 0},
        {2, 15, engine::List<uint16_t>::Empty(), 0.0f, 2.0f, 0, 9, 0, 60, 0, 0, 3},
    };
    for (const auto& w : wants) {
        SCOPED_TRACE("passenger " + std::to_string(w.id));
        const auto* slot = p->allInfo.Find(w.id);
        ASSERT_TRUE(slot && *slot);
        const PBPassengerInfo& got = **slot;
        EXPECT_EQ(got.id, w.id);
        EXPECT_EQ(got.flightId, 7);
        EXPECT_EQ(got.currentNeed, w.need);
        EXPECT_EQ(got.needsDone, w.done);  // also tells an empty list from a null one
        EXPECT_EQ(got.posX, w.x);
        EXPECT_EQ(got.posY, w.y);
        EXPECT_EQ(got.surNameIdx, w.sur);
        EXPECT_EQ(got.preNameIdx, w.pre);
        EXPECT_EQ(got.professional, w.prof);
        EXPECT_EQ(got.age, w.age);
        EXPECT_EQ(got.gender, w.gender);
        EXPECT_EQ(got.hat, w.hat);
        EXPECT_EQ(got.bag, w.bag);
    }

    const std::string written = Write(FixturePassengers());
    EXPECT_TRUE(SameBytes(written, bytes));
}

// Every root reader refuses a damaged file, for the reason the damage gives.
TEST(SaveFixtures, DamagedFilesAreRefused) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"time-truncated-in-node.hex", "the data ends inside a node"},
        {"passengers-count-too-large.hex", "an array count larger than the data"},
        {"time-bytes-after-root.hex", "bytes after the root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = Fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        LogCapture quiet;
        ExpectRefused<GameTime>(bytes, c.reason);
        ExpectRefused<PBPassengers>(bytes, c.reason);
        ExpectRefused<PBViewUser>(bytes, c.reason);
    }
}

// Save files the game wrote (the data folders of tests/fixtures/level4 and
// level6): each reads whole and quietly and writes back to the very same bytes,
// so files written before any change to the codec still load and the writer
// keeps the format byte for byte. Files of one kind are taken small, large and
// small again: each write is sized from the one before it.
TEST(SaveFixtures, GameWrittenFilesWriteBackTheSameBytes) {
    const std::string root = AIRLINE_FIXTURES_DIR;
    const char* const folder = "/data/res/guest/0/save/World0/";
    auto slurp = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    auto writeBack = [](const auto& tag, const std::string& bytes) {
        using R = typename std::decay_t<decltype(tag)>::element_type;
        LogCapture log;
        auto record = Read<R>(bytes);
        EXPECT_TRUE(record);
        ExpectQuiet(log);
        return Write(record);
    };
    for (const char* level : {"level4", "level6", "level4"}) {
        for (const char* file : {"myData.sav", "myData.bak", "passengers.sav", "myTime.sav"}) {
            SCOPED_TRACE(std::string(level) + "/" + file);
            const std::string bytes = slurp(root + "/" + level + folder + file);
            ASSERT_GT(bytes.size(), 100u);
            const std::string name = file;
            std::string written;
            if (name.rfind("myData", 0) == 0) written = writeBack(std::shared_ptr<PBViewUser>(), bytes);
            else if (name == "passengers.sav") written = writeBack(std::shared_ptr<PBPassengers>(), bytes);
            else written = writeBack(std::shared_ptr<GameTime>(), bytes);
            EXPECT_TRUE(SameBytes(written, bytes));
        }
    }
}
