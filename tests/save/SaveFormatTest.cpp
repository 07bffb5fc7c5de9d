/*
 * Pins down the save format byte by byte and checks how the codec treats streams that its own
 * writer would not produce. Helpers build the same content twice, as hand-assembled entries and as
 * records, so a test can compare the written bytes with the expected ones and then read those
 * bytes back. The graph tests check that shared objects stay shared through a round trip. The
 * remaining tests separate what the reader forgives, leaving a field at its zero value or skipping
 * an entry with a warning, from damage that makes the whole load fail.
 */
#include "save/SaveSerializer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "save/SaveTestRecords.h"
#include "support/SaveTestUtil.h"

#include <gtest/gtest.h>

using namespace savetest;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Builds a stream that is one root node with two fields. The closing 5 has to stay the last byte,
// because DamagedStreamsAreRefused cuts it off to insert a bad byte in front of it.
Bytes GameTimeBytes(int64_t tick, int32_t minutes) {
    Bytes b;
    // The root has no name, so it opens with 2, where a named member node opens with 1. Then come
    // the type entry, which ties type id 0 to its name, and the object id, also 0. Types and
    // objects are numbered separately.
    b.u8(2).typeName(0, "GameTime, airline").i32(0);
    b.named(27, "localSysTime").i64(tick);
    b.named(23, "gameMinutes").i32(minutes);
    b.u8(5);
    return b;
}

// Type ids run from 0 to 4 and object ids from 0 to 6, each in the order of first appearance.
// Changing the order of members here shifts every id after them, and SamplePassengers must be kept
// in step.
Bytes PassengerBytes() {
    Bytes b;
    b.u8(2).typeName(0, "PBPassengers, airline").i32(0);
    b.named(25, "lastId").i32(2);
    b.named(1, "allInfo").typeName(1, "Dict`2[[uint32, core],[PBPassengerInfo, airline]], core").i32(1);
    // The comparer is a node with no fields that closes at once, yet it still uses up type id 2
    // and object id 2.
    b.named(1, "comparer").typeName(2, "EqualityComparer`1[[uint32, core]], core").i32(2).u8(5);
    // The element count is 64 bits wide and must match the number of pairs before the closing 7.
    b.u8(6).i64(2);
    // first pair: the passenger record type is named here
    b.u8(4).u8(46);
    // The pair itself has 46 in place of a type entry and carries no object id, so the passenger
    // inside it gets the next id, 3.
    b.named(25, "$k").i32(1);
    b.named(1, "$v").typeName(3, "PBPassengerInfo, airline").i32(3);
    b.named(25, "id").i32(1).named(23, "flightId").i32(10).named(23, "currentNeed").i32(20);
    b.named(1, "needsDone").typeName(4, "List`1[[uint16, core]], core").i32(4);
    // List elements are unnamed entries, each with its own kind byte 22 before the 16-bit value.
    // The 7 ends the array and the 5 ends the list node.
    b.u8(6).i64(2).u8(22).u16(3).u8(22).u16(4).u8(7).u8(5);
    b.u8(5);  // end of the passenger
    b.u8(5);  // end of the pair
    // second pair: known types by id
    b.u8(4).u8(46);
    b.named(25, "$k").i32(2);
    // The type was named in the first pair, so only its id 3 appears here. The object id is 5
    // because the first passenger's list took 4.
    b.named(1, "$v").typeId(3).i32(5);
    b.named(25, "id").i32(2).named(23, "flightId").i32(11).named(23, "currentNeed").i32(30);
    // An empty list is still a full node with object id 6, a zero count and an end of array, which
    // keeps it apart from a null list.
    b.named(1, "needsDone").typeId(4).i32(6).u8(6).i64(0).u8(7).u8(5);
    b.u8(5).u8(5);
    b.u8(7).u8(5);  // end of array, end of the dictionary
    b.u8(5);  // end of the root
    return b;
}

// The record form of what PassengerBytes spells out. Passenger 1 is set before passenger 2 because
// the pairs must come out in the order of the bytes.
std::shared_ptr<PBPassengers> SamplePassengers() {
    auto p = std::make_shared<PBPassengers>();
    p->lastId = 2;
    p->allInfo = decltype(p->allInfo)::Empty();
    auto a = std::make_shared<PBPassengerInfo>();
    a->id = 1;
    a->flightId = 10;
    a->currentNeed = 20;
    a->needsDone = {3, 4};
    auto b = std::make_shared<PBPassengerInfo>();
    b->id = 2;
    b->flightId = 11;
    b->currentNeed = 30;
    b->needsDone = engine::List<uint16_t>::Empty();
    p->allInfo.Set(1, a);
    p->allInfo.Set(2, b);
    return p;
}

// Derives the varying fields from the id so that mixed-up crew members show: id 2 is on duty while
// 1 and 3 are not, and id 3 was hired at tick 638000000000000003. The mood 3.75 is exact in
// binary, so it can be compared with ==.
std::shared_ptr<Crew> MakeCrew(int32_t id, const char* name) {
    auto c = std::make_shared<Crew>();
    c->id = id;
    c->name = name;
    c->mood = 3.75f;
    c->onDuty = id % 2 == 0;
    c->hiredTick = 638000000000000000LL + id;
    return c;
}

// A company whose routes hold crew that the employee list holds too.
std::shared_ptr<Company> SampleCompany() {
    auto co = std::make_shared<Company>();
    // The last character lies beyond the 16-bit range and takes two units in UTF-16, so the name
    // also covers surrogate pairs.
    co->companyName = "Sky Line 北京 ✈ 🛫";
    // Needs more than 32 bits and a sign, so a narrowed value would not survive the round trip.
    co->cash = -5000000000LL;
    // The largest unsigned 16-bit value, which a signed 16-bit read would turn into -1.
    co->gateCount = 65535;
    auto p1 = MakeCrew(1, "Ann"), h1 = MakeCrew(2, "Bea"), spare = MakeCrew(3, "Cid");
    auto r1 = std::make_shared<Route>();
    r1->id = 101;
    r1->pilot = p1;
    r1->hostress = h1;
    r1->itemLevels = {1, 2, 3, 4};
    // Its hostress and itemLevels stay null, so the graph also holds a null record and a null
    // array as fields.
    auto r2 = std::make_shared<Route>();
    r2->id = 102;
    r2->pilot = p1;  // on two routes
    co->allRoutes = {r1, r2};
    // Mixes the forms an element can take: two crew members already held by routes, one held only
    // here, and a null.
    co->allEmployees = {p1, h1, spare, nullptr};
    co->allObjects = decltype(co->allObjects)::Empty();
    // Inserted with 7 before -3, so a codec that sorted the keys would be caught by the check on
    // Keys().
    co->allObjects.Set(7, 70);
    co->allObjects.Set(-3, 30);
    co->unlocked = decltype(co->unlocked)::Empty();
    // A filled, a null and an empty text side by side, since the last two must not be merged.
    co->notes = {engine::Text("a"), engine::Text(nullptr), engine::Text("")};
    co->emptyList = engine::List<int32_t>::Empty();
    co->byName = decltype(co->byName)::Empty();
    co->byName.Set("x", 1);
    return co;
}

}  // namespace

// ---- the bytes of the worked examples ----

TEST(SaveFormat, TimeFileBytesAreExact) {
    auto t = std::make_shared<GameTime>();
    // All eight bytes differ, so a wrong byte order or a value cut short changes the output.
    t->localSysTime = 0x0102030405060708LL;
    t->gameMinutes = 1234567;
    const std::string expected = GameTimeBytes(t->localSysTime, t->gameMinutes).s;
    EXPECT_EQ(Write(t), expected) << FirstDiff(Write(t), expected);
    auto back = Read<GameTime>(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->localSysTime, 0x0102030405060708LL);
    EXPECT_EQ(back->gameMinutes, 1234567);
}

TEST(SaveFormat, DictionaryExampleBytesAreExact) {
    auto u = std::make_shared<GuideUser>();
    u->NBGStatusDic = engine::Dict<int32_t, bool>::Empty();
    u->NBGStatusDic.Set(51003, true);
    Bytes b;
    b.u8(2).typeName(0, "PBViewUser, airline").i32(0);
    b.named(1, "NBGStatusDic").typeName(1, "Dict`2[[int32, core],[bool, core]], core").i32(1);
    b.named(1, "comparer").typeName(2, "EqualityComparer`1[[int32, core]], core").i32(2).u8(5);
    // The 64-bit count of 1 is written out as raw little-endian bytes, so this test does not
    // depend on how the helper writes an i64.
    b.u8(6).raw({1, 0, 0, 0, 0, 0, 0, 0});
    b.raw({4, 0x2E});
    // 51003 is 0xC73B, which gives 3B C7 00 00 with the low byte first.
    b.named(0x17, "$k").raw({0x3B, 0xC7, 0, 0});
    b.named(0x2B, "$v").u8(1);
    b.u8(5).u8(7).u8(5).u8(5);
    EXPECT_EQ(Write(u), b.s) << FirstDiff(Write(u), b.s);
    auto back = Read<GuideUser>(b.s);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->NBGStatusDic.Count(), 1);
    EXPECT_TRUE(*back->NBGStatusDic.Find(51003));
}

TEST(SaveFormat, PassengerFileBytesAreExact) {
    const std::string expected = PassengerBytes().s;
    auto p = SamplePassengers();
    EXPECT_EQ(Write(p), expected) << FirstDiff(Write(p), expected);
    auto back = Read<PBPassengers>(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lastId, 2u);
    ASSERT_EQ(back->allInfo.Count(), 2);
    const auto& a = *back->allInfo.Find(1);
    EXPECT_EQ(a->flightId, 10);
    EXPECT_EQ(a->needsDone, (engine::List<uint16_t>{3, 4}));
    const auto& b = *back->allInfo.Find(2);
    EXPECT_EQ(b->currentNeed, 30);
    EXPECT_FALSE(b->needsDone.IsNull());
    EXPECT_TRUE(b->needsDone.empty());
}

TEST(SaveFormat, NullRootAndNullFields) {
    // A null root is one unnamed null byte, with no node around it.
    EXPECT_EQ(Write(std::shared_ptr<GameTime>()), std::string(1, '\x2E'));
    EXPECT_FALSE(Read<GameTime>(std::string(1, '\x2E')));

    // A null text is a named null, an empty one a text of no characters.
    auto c = std::make_shared<Crew>();
    // The named null ends after the name and has no payload. The empty text below still has its
    // flag byte and a character count of zero.
    Bytes nul;
    nul.named(45, "name");
    Bytes empty;
    empty.named(39, "name").u8(1).i32(0);
    EXPECT_NE(Write(c).find(nul.s), std::string::npos);
    c->name = "";
    EXPECT_NE(Write(c).find(empty.s), std::string::npos);
    EXPECT_FALSE(Read<Crew>(Write(c))->name.IsNull());
}

TEST(SaveFormat, ReadsEightBitTextsAndNames) {
    Bytes b;
    // The type entry is spelled out as 47, type id 0 and the name, so that the type name is an
    // 8-bit text like the field names after it.
    b.u8(2).u8(47).i32(0).narrow("PBViewEmployee, other").i32(0);
    b.u8(23).narrow("id").i32(9);
    b.u8(39).narrow("name").narrow("Caf\xE9");  // é as one 8-bit character
    b.u8(5);
    auto c = Read<Crew>(b.s);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, 9);
    // The single stream byte E9 becomes the two UTF-8 bytes C3 A9 in memory.
    EXPECT_EQ(c->name, "Caf\xC3\xA9");
}

// ---- the graph ----

TEST(SaveFormat, CompanyRoundTripKeepsSharedCrewAndEveryField) {
    auto co = SampleCompany();
    const std::string first = Write(co);
    auto back = Read<Company>(first);
    ASSERT_TRUE(back);
    // Writing the loaded graph again must repeat every byte, including the ids and the order of
    // entries. The field checks below are still needed, because a field that both reader and
    // writer left out would pass this comparison.
    EXPECT_EQ(Write(back), first) << FirstDiff(Write(back), first);

    EXPECT_EQ(back->companyName, co->companyName);
    EXPECT_EQ(back->cash, -5000000000LL);
    EXPECT_EQ(back->gateCount, 65535);
    ASSERT_EQ(back->allRoutes.size(), 2u);
    ASSERT_EQ(back->allEmployees.size(), 4u);
    // One crew member is one object wherever it is held.
    EXPECT_EQ(back->allRoutes[0]->pilot, back->allEmployees[0]);
    // These compare pointers, so two equal copies of the pilot would fail.
    EXPECT_EQ(back->allRoutes[1]->pilot, back->allEmployees[0]);
    EXPECT_EQ(back->allRoutes[0]->hostress, back->allEmployees[1]);
    EXPECT_EQ(back->allEmployees[3], nullptr);
    EXPECT_EQ(back->allEmployees[2]->name, "Cid");
    EXPECT_EQ(back->allEmployees[0]->mood, 3.75f);
    EXPECT_EQ(back->allEmployees[1]->onDuty, true);
    EXPECT_EQ(back->allEmployees[2]->hiredTick, 638000000000000003LL);
    EXPECT_EQ(back->allRoutes[0]->itemLevels, (engine::IntArray{1, 2, 3, 4}));
    EXPECT_TRUE(back->allRoutes[1]->itemLevels.IsNull());
    EXPECT_TRUE(back->allRoutes[1]->hostress == nullptr);
    EXPECT_EQ(back->allObjects, co->allObjects);
    EXPECT_EQ(back->allObjects.Keys(), (std::vector<int32_t>{7, -3}));
    EXPECT_TRUE(back->unlocked.empty());
    EXPECT_FALSE(back->unlocked.IsNull());
    EXPECT_EQ(back->notes, co->notes);
    EXPECT_TRUE(back->notes[1].IsNull());
    EXPECT_FALSE(back->emptyList.IsNull());
    EXPECT_EQ(back->byName, co->byName);
}

TEST(SaveFormat, ARecordKeptFromALoadOutlivesTheRestOfItsGraph) {
    // The records of one load share their memory: a record kept after the rest
    // of its graph has gone (and after a second load) stays whole and writable.
    const std::string bytes = Write(SampleCompany());
    std::shared_ptr<Crew> kept;
    std::shared_ptr<Route> route;
    {
        // The company goes out of scope at the end of this block, leaving only the one employee
        // and the second route alive. That route's pilot is the same employee.
        auto back = Read<Company>(bytes);
        ASSERT_TRUE(back);
        kept = back->allEmployees[0];
        route = back->allRoutes[1];
    }
    // A second load made and dropped here would overwrite the kept records if their memory had
    // been handed out again too early.
    auto again = Read<Company>(bytes);
    ASSERT_TRUE(again);
    again.reset();
    ASSERT_TRUE(kept && route);
    EXPECT_EQ(route->pilot, kept);
    EXPECT_EQ(kept->mood, 3.75f);
    // The long name forces new text storage in a loaded record, and reading it through the route
    // shows that both pointers still lead to one object.
    kept->name = std::string(200, 'n');
    EXPECT_EQ(route->pilot->name, std::string(200, 'n'));
    route.reset();
    // With the route gone, a count of 1 means that nothing left over from the load still owns the
    // crew member.
    EXPECT_EQ(kept.use_count(), 1);
}

TEST(SaveFormat, SharedObjectsAndTypesAreWrittenOnce) {
    const std::string s = Write(SampleCompany());
    // Crew 1 is written in full inside the first route, then referred to by id.
    auto count = [&](const std::string& part) {
        int n = 0;
        // Advances by one byte after each match, so overlapping matches are counted too.
        for (auto p = s.find(part); p != std::string::npos; p = s.find(part, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(Bytes().text("PBViewEmployee, airline").s), 1);
    EXPECT_EQ(count(Bytes().text("Ann").s), 1);
    EXPECT_EQ(count(Bytes().text("PBRoute, airline").s), 1);
    // Both int-keyed dictionaries share one comparer: one node, then a reference.
    EXPECT_EQ(count(Bytes().named(1, "comparer").s), 2);  // the int and the text key types
    EXPECT_EQ(count(Bytes().named(9, "comparer").s), 1);
    // The second route's pilot is a named internal reference; the employee
    // list holds unnamed ones for the crew written inside the routes.
    EXPECT_EQ(count(Bytes().named(9, "pilot").s), 1);
    Bytes listStart;
    // Four elements with a reference directly after the count: the first employee was already
    // written inside a route, so this also fixes that the routes are written before the employee
    // list.
    listStart.u8(6).i64(4).u8(10);
    EXPECT_EQ(count(listStart.s), 1);

    // An empty list is a count of zero and a direct end of array.
    Bytes empty;
    empty.u8(6).i64(0).u8(7).u8(5);
    // At least one and not exactly one, because an empty dictionary's array can end in the same
    // bytes as the empty list.
    EXPECT_GE(count(empty.s), 1);
}

TEST(SaveFormat, TypeAndObjectIdsOfAnyNumberResolve) {
    // Our writer numbers both from 0 up; a stream may use any ids, far beyond its length.
    Bytes b;
    // One id is close to the 32-bit maximum and the other is negative, so ids can serve only as
    // lookup keys, never as sizes or direct indexes without a check.
    b.u8(2).typeName(0x7FFFFFF0, "PBRoute, airline").i32(-5);
    b.named(23, "id").i32(7);
    b.named(1, "pilot").typeName(1000000, "PBViewEmployee, airline").i32(0x40000000).named(23, "id").i32(3).u8(5);
    b.named(9, "hostress").i32(0x40000000);
    b.u8(5);
    auto r = Read<Route>(b.s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, 7);
    ASSERT_TRUE(r->pilot);
    EXPECT_EQ(r->pilot->id, 3);
    EXPECT_EQ(r->hostress, r->pilot) << "one object, found again by its far id";
}

// ---- what the reader forgives, with a warning ----

TEST(SaveFormat, UnknownEntriesAreSkippedWholeWithAWarning) {
    // A field the record no longer has holds a crew node whose type is named
    // there; the real field after it uses that type by id.
    Bytes b;
    b.u8(2).typeName(0, "PBRoute, airline").i32(0);
    b.named(23, "id").i32(5);
    // This node cannot simply be jumped over: it ties type id 1 to the crew type, and the pilot
    // below names its type only by that id.
    b.named(1, "oldCrew").typeName(1, "PBViewEmployee, airline").i32(1);
    // The inner field is called id as well. Its 77 must not reach the route, whose own id stays 5.
    b.named(23, "id").i32(77).named(39, "name").text("Old").u8(5);
    // Skipping has to match the array's own end and then the node's end. Stopping one byte early
    // would make the reader take the leftover 5 as the end of the route.
    b.named(1, "oldList").typeName(2, "List`1[[int32, core]], core").i32(2).u8(6).i64(1).u8(24).i32(1).u8(7).u8(5);
    b.named(39, "oldText").text("gone");
    b.named(1, "pilot").typeId(1).i32(3).named(23, "id").i32(8).u8(5);
    b.named(9, "hostress").i32(3);
    b.u8(5);
    LogCapture log;
    auto r = Read<Route>(b.s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, 5);
    ASSERT_TRUE(r->pilot);
    EXPECT_EQ(r->pilot->id, 8);
    EXPECT_EQ(r->hostress, r->pilot);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'oldCrew' (reference node) in PBRoute"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'oldList'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'oldText' (text) in PBRoute"));
}

TEST(SaveFormat, WrongKindsLeaveTheFieldZero) {
    struct Case {
        const char* what;
        Bytes entry;
    };
    std::vector<Case> cases;
    cases.push_back({"text for an int", Bytes().named(39, "id").text("12")});
    cases.push_back({"int for a text", Bytes().named(23, "name").i32(1)});
    cases.push_back({"int for a float", Bytes().named(23, "mood").i32(3)});
    cases.push_back({"int for a bool", Bytes().named(23, "onDuty").i32(1)});
    cases.push_back({"null for an int", Bytes().named(45, "id")});
    // The low 32 bits of 1 << 40 are all zero, so a value cut to fit would also leave the id at 0.
    // The warning count below is what tells the two apart.
    cases.push_back({"out of range", Bytes().named(27, "id").i64(1LL << 40)});
    cases.push_back(
        {"list for a long", Bytes().named(1, "hiredTick").typeName(1, "x").i32(1).u8(6).i64(0).u8(7).u8(5)});
    for (auto& c : cases) {
        Bytes b;
        b.u8(2).typeName(0, "PBViewEmployee, airline").i32(0);
        // The odd entry sits alone in an otherwise valid employee node, so each check below
        // concerns just that entry.
        b.s += c.entry.s;
        b.u8(5);
        LogCapture log;
        auto crew = Read<Crew>(b.s);
        ASSERT_TRUE(crew) << c.what;
        EXPECT_EQ(crew->id, 0) << c.what;
        EXPECT_TRUE(crew->name.IsNull()) << c.what;
        EXPECT_EQ(crew->mood, 0.0f) << c.what;
        EXPECT_FALSE(crew->onDuty) << c.what;
        EXPECT_EQ(crew->hiredTick, 0) << c.what;
        // Exactly one warning: the mismatch is reported once, and skipping the list's inner
        // entries adds none.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.what;
    }
    // A record field given a number stays null.
    Bytes b;
    b.u8(2).typeName(0, "PBRoute, airline").i32(0).named(23, "pilot").i32(4).u8(5);
    EXPECT_EQ(Read<Route>(b.s)->pilot, nullptr);
}

TEST(SaveFormat, IntegerEntriesOfOtherWidthsAreTakenWhenTheyFit) {
    Bytes b;
    b.u8(2).typeName(0, "PBViewEmployee, airline").i32(0);
    // The sign must be extended to 32 bits. Filling with zeros would give 65535 in place of -1.
    b.named(19, "id").u16(0xFFFF);  // 16-bit signed -1
    b.named(23, "hiredTick").i32(-7);  // 32-bit into 64-bit
    b.u8(5);
    auto c = Read<Crew>(b.s);
    EXPECT_EQ(c->id, -1);
    EXPECT_EQ(c->hiredTick, -7);
}

// Fields in the writer's order are taken in runs; any other order, a field
// left out, a repeated one (the last counts) and a boolean byte other than 1
// read as they would one entry at a time.
TEST(SaveFormat, FieldsReadAlikeInAnyOrder) {
    auto id = [](int32_t v) { return Bytes().named(23, "id").i32(v).s; };
    const std::string name = Bytes().named(39, "name").text("Ann").s;
    const std::string mood = Bytes().named(31, "mood").i32(0x3FC00000).s;  // 1.5f
    auto onDuty = [](int v) { return Bytes().named(43, "onDuty").u8(v).s; };
    const std::string hired = Bytes().named(27, "hiredTick").i64(9).s;
    struct Case {
        const char* what;
        std::string fields;
        int32_t id;
        bool onDuty;
        int64_t hiredTick;
    };
    // Only the fields whose values differ between cases are listed here. The name and mood entries
    // appear in each case, so the loop compares them with fixed values.
    const Case cases[] = {
        {"writer's order", id(5) + name + mood + onDuty(1) + hired, 5, true, 9},
        {"reversed", hired + onDuty(1) + mood + name + id(5), 5, true, 9},
        {"a field left out", id(5) + name + mood + hired, 5, false, 9},
        {"a repeated field", id(5) + name + mood + onDuty(1) + hired + id(6), 6, true, 9},
        {"a boolean byte of 2", id(5) + name + mood + onDuty(2) + hired, 5, true, 9},
        {"text moved last", id(5) + mood + onDuty(0) + hired + name, 5, false, 9},
    };
    for (const auto& c : cases) {
        Bytes b;
        b.u8(2).typeName(0, "PBViewEmployee, airline").i32(0);
        b.s += c.fields;
        b.u8(5);
        LogCapture log;
        auto crew = Read<Crew>(b.s);
        ASSERT_TRUE(crew) << c.what;
        EXPECT_EQ(crew->id, c.id) << c.what;
        EXPECT_EQ(crew->name, "Ann") << c.what;
        EXPECT_EQ(crew->mood, 1.5f) << c.what;
        EXPECT_EQ(crew->onDuty, c.onDuty) << c.what;
        EXPECT_EQ(crew->hiredTick, c.hiredTick) << c.what;
        // A missing, moved or repeated field is not a fault in the stream, so none of these cases
        // may log a warning.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.what;
    }
}

TEST(SaveFormat, TypeNamesResolveByBareClassName) {
    // The class name is what stands before the comma and after the last dot, so the module name
    // and any namespace have no say.
    for (const char* name : {"GameTime, airline", "GameTime, Some-Other-Module", "Game.Time.GameTime, x", "GameTime"}) {
        LogCapture log;
        Bytes b;
        b.u8(2).typeName(0, name).i32(0).named(23, "gameMinutes").i32(6).u8(5);
        auto t = Read<GameTime>(b.s);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->gameMinutes, 6);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << name;
    }
    // A nested class matches with either + or a dot between the outer and the inner name. The
    // whole name must match, so a longer name that merely ends in GameTime is rejected.
    EXPECT_TRUE(SaveReader::MatchesRecord("PBViewCompany+PBFoodStorage, airline", "PBViewCompany+PBFoodStorage"));
    EXPECT_TRUE(SaveReader::MatchesRecord("PBViewCompany.PBFoodStorage", "PBViewCompany+PBFoodStorage"));
    EXPECT_FALSE(SaveReader::MatchesRecord("XGameTime, airline", "GameTime"));

    // An unknown type name is read as the member's declared type, with a warning.
    Bytes b;
    b.u8(2).typeName(0, "Vanished, airline").i32(0).named(23, "gameMinutes").i32(6).u8(5);
    LogCapture log;
    auto t = Read<GameTime>(b.s);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->gameMinutes, 6);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Vanished, airline'"));
}

TEST(SaveFormat, UnexpectedRootGivesNull) {
    LogCapture log;
    // Starts out non-null to show that Deserialize clears the pointer. For an empty input and for
    // a root that is a plain number it still returns true, so a caller must check the pointer as
    // well as the result.
    std::shared_ptr<GameTime> t = std::make_shared<GameTime>();
    EXPECT_TRUE(SaveSerializer::Deserialize("", t));
    EXPECT_FALSE(t);
    EXPECT_TRUE(SaveSerializer::Deserialize(Bytes().u8(24).i32(1).s, t));
    EXPECT_FALSE(t);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// ---- damaged data is refused, never half-read ----

TEST(SaveFormat, EveryTruncationIsRefused) {
    const std::string full = Write(SampleCompany());
    // Starts at one byte because empty input is not a failure: UnexpectedRootGivesNull expects it
    // to succeed with a null record.
    for (std::size_t n = 1; n < full.size(); ++n) EXPECT_TRUE(Fails<Company>(full.substr(0, n))) << "cut at " << n;
}

TEST(SaveFormat, DamagedStreamsAreRefused) {
    const std::string good = GameTimeBytes(1, 2).s;
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Most of the cases built from the good stream drop its closing 5, insert one bad byte and
    // close the node again, so the inserted byte is the only damage. The zero byte goes in as a
    // std::string of length one, since a plain literal would end at it.
    std::vector<Case> cases = {
        {"trailing bytes", good + "\x05"},
        {"forbidden entry byte", good.substr(0, good.size() - 1) + "\xC8\x05"},
        {"zero entry byte", good.substr(0, good.size() - 1) + std::string(1, '\0') + "\x05"},
        {"literal end of stream", good.substr(0, good.size() - 1) + "\x31\x05"},
        {"end of array inside a node", good.substr(0, good.size() - 1) + "\x07\x05"},
        {"unknown type id", Bytes().u8(2).typeId(3).i32(0).u8(5).s},
        {"bad type entry", Bytes().u8(2).u8(24).i32(0).u8(5).s},
        {"huge text count", Bytes().u8(2).typeName(0, "GameTime").i32(0).u8(39).u8(1).i32(0x7FFFFFFF).s},
        {"negative text count", Bytes().u8(2).u8(47).i32(0).u8(1).i32(-1).s},
        {"bad text flag", Bytes().u8(2).u8(47).i32(0).u8(2).i32(1).u8(65).u8(0).i32(0).u8(5).s},
    };
    Bytes list;  // an array that claims more elements than bytes remain
    list.u8(2).typeName(0, "PBPassengers").i32(0).named(1, "allInfo").typeName(1, "d").i32(1).u8(6).i64(1LL << 40);
    cases.push_back({"huge array count", list.s});
    Bytes prim;
    // 0x40000000 elements of 4 bytes come to 2^32 bytes, which is 0 in 32-bit arithmetic. The size
    // check has to use wider numbers or this array would seem to fit.
    prim.u8(2)
        .typeName(0, "PBRoute")
        .i32(0)
        .named(1, "itemLevels")
        .typeName(1, "a")
        .i32(1)
        .u8(8)
        .i32(0x40000000)
        .i32(4);
    cases.push_back({"huge primitive array", prim.s});
    // Cases that depend on the fields of one record.
    struct Specific {
        const char* what;
        std::string bytes;
        // Each case names the root type whose own field meets the damage, because another record
        // would treat that field as an unknown entry.
        bool (*fails)(const std::string&);
    };
    std::vector<Specific> specific;
    Bytes shortArray;
    shortArray.u8(2).typeName(0, "PBViewCompany").i32(0).named(1, "emptyList").typeName(1, "l").i32(1);
    shortArray.u8(6).i64(2).u8(24).i32(1).u8(7).u8(5).u8(5);
    specific.push_back({"array shorter than its count", shortArray.s, &Fails<Company>});
    Bytes longArray;
    longArray.u8(2).typeName(0, "PBViewCompany").i32(0).named(1, "emptyList").typeName(1, "l").i32(1);
    longArray.u8(6).i64(1).u8(24).i32(1).u8(24).i32(2).u8(7).u8(5).u8(5);
    specific.push_back({"array longer than its count", longArray.s, &Fails<Company>});
    Bytes unknownRef;
    // No object with id 42 has appeared before this reference, so there is nothing for it to
    // resolve to.
    unknownRef.u8(2).typeName(0, "PBRoute").i32(0).named(9, "pilot").i32(42).u8(5);
    specific.push_back({"reference to an unknown id", unknownRef.s, &Fails<Route>});
    Bytes dupId;
    // The pilot claims object id 0, which the root already holds, so a later reference to 0 would
    // be ambiguous.
    dupId.u8(2).typeName(0, "PBRoute").i32(0).named(1, "pilot").typeName(1, "PBViewEmployee").i32(0).u8(5).u8(5);
    specific.push_back({"two objects with one id", dupId.s, &Fails<Route>});
    Bytes dupFarId;
    // Repeats the check with an id far larger than the stream, where a table indexed directly by
    // id would not reach.
    dupFarId.u8(2).typeName(0, "PBRoute").i32(0x40000000).named(1, "pilot").typeName(1, "PBViewEmployee");
    dupFarId.i32(0x40000000).u8(5).u8(5);
    specific.push_back({"two objects with one far id", dupFarId.s, &Fails<Route>});
    Bytes cycle;
    // The child refers to id 0, the root that is still being read. Accepting it would make the
    // node own itself through its shared pointer and never be freed.
    cycle.u8(2).typeName(0, "PBContainerObject").i32(0).named(9, "child").i32(0).u8(5);
    specific.push_back({"reference cycle", cycle.s, &Fails<Node>});
    for (auto& c : cases) {
        LogCapture quiet;
        // This damage lies in the stream's structure, so it must be refused whichever record type
        // is asked for, even one that the stream does not name.
        EXPECT_TRUE(Fails<GameTime>(c.bytes) && Fails<PBPassengers>(c.bytes) && Fails<Route>(c.bytes) &&
                    Fails<Company>(c.bytes) && Fails<Node>(c.bytes))
            << c.what;
    }
    for (auto& c : specific) {
        LogCapture quiet;
        EXPECT_TRUE(c.fails(c.bytes)) << c.what;
    }
}

TEST(SaveFormat, DeepNestingIsRefusedOnBothSides) {
    // Reading: nested unknown nodes deeper than the limit.
    Bytes b;
    b.u8(2).typeName(0, "GameTime").i32(0);
    // The nodes are never closed, and the reader must give up at its depth limit. Skipping them
    // recursively without a limit would use up the stack.
    for (int i = 0; i < 100000; ++i) b.named(3, "x").u8(46);
    EXPECT_TRUE(Fails<GameTime>(b.s));

    // Writing: a chain deeper than the reader takes is refused, not written.
    auto head = std::make_shared<Node>();
    auto n = head;
    // Each pass hangs a new node under the last one and moves n down to it, ending deeper than
    // kMaxDepth.
    for (int i = 0; i < SaveWriter::kMaxDepth + 5; ++i) n = n->child = std::make_shared<Node>();
    // The old content must still be there after the failure, so a refused write never replaces the
    // caller's data with part of a stream.
    std::string out = "old", err;
    EXPECT_FALSE(SaveSerializer::Serialize(head, out, &err));
    EXPECT_EQ(out, "old");
    // A chain within the limit round-trips.
    auto shortHead = std::make_shared<Node>();
    n = shortHead;
    for (int i = 0; i < 50; ++i) {
        n = n->child = std::make_shared<Node>();
        n->id = i;
    }
    EXPECT_EQ(Write(Read<Node>(Write(shortHead))), Write(shortHead));
    // Break the chains without deep recursive destruction.
    for (auto* h : {&head, &shortHead})
        while (*h) *h = std::move((*h)->child);
}

TEST(SaveFormat, CyclesAreNotWritten) {
    auto a = std::make_shared<Node>();
    a->child = std::make_shared<Node>();
    a->child->child = a;
    std::string out, err;
    EXPECT_FALSE(SaveSerializer::Serialize(a, out, &err));
    EXPECT_TRUE(out.empty());
    // The two nodes own each other, so without cutting this link neither would ever be freed.
    a->child->child.reset();
}

TEST(SaveFormat, MutatedStreamsNeverCrash) {
    const std::string seeds[] = {Write(SampleCompany()), PassengerBytes().s};
    // The fixed seed makes each run apply the same edits, so a failure can be repeated.
    engine::Random rnd(7);
    LogCapture quiet;
    // Echo is a global setting, so it is turned back on after the loops for the tests that follow.
    engine::Log::SetEcho(false);
    for (const auto& seed : seeds) {
        for (int i = 0; i < 3000; ++i) {
            std::string s = seed;
            const int edits = rnd.Range(1, 4);
            for (int k = 0; k < edits; ++k) {
                // The upper bound has to be exclusive, since the result is used as an index into
                // s. By the same rule Range(1, 4) above gives one to three edits.
                const auto at = static_cast<std::size_t>(rnd.Range(0, static_cast<int32_t>(s.size())));
                s[at] = static_cast<char>(rnd.NextU32() & 0xFF);
            }
            std::shared_ptr<Company> c;
            std::shared_ptr<PBPassengers> p;
            // Some edits leave a readable stream. Any company the reader accepts must then be
            // writable, so it may not build a cycle or a depth that the writer refuses. The root
            // can also be null after a successful read.
            if (SaveSerializer::Deserialize(s, c) && c) {
                std::string again;
                EXPECT_TRUE(SaveSerializer::Serialize(c, again));
            }
            // The result is ignored because either outcome is valid for a changed stream. Both
            // seeds go through both root types, so each reader also meets a stream meant for the
            // other.
            SaveSerializer::Deserialize(s, p);
        }
    }
    engine::Log::SetEcho(true);
}
