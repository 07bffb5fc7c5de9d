/*
 * Gives the save-format tests both sides of a comparison: records that list their members to a
 * visitor, and a chainable builder that spells out bytes by hand. Each record pairs a type name
 * with a templated Fields, which hands over a field name and a reference, so one listing can serve
 * a visitor that reads and one that writes. Records nest through shared pointers, lists and
 * dictionaries. Bytes does not use the records, so an expected value made with it does not depend
 * on their Fields.
 */
#pragma once
// Small records declared the way the game's records are, for the save-format tests.
#include "engine/core/Containers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace savetest {

struct GameTime {
    static constexpr const char* kTypeName = "GameTime";
    int64_t localSysTime = 0;
    int32_t gameMinutes = 0;
    template <class A>
    void Fields(A& a) {
        // The visitor meets the fields in the order of these calls, so a visitor that writes as it
        // goes puts localSysTime before gameMinutes. Reordering the calls or renaming a string
        // changes what it sees.
        a("localSysTime", localSysTime);
        a("gameMinutes", gameMinutes);
    }
};

struct PBPassengerInfo {
    static constexpr const char* kTypeName = "PBPassengerInfo";
    uint32_t id = 0;
    int32_t flightId = 0;
    int32_t currentNeed = 0;
    engine::List<uint16_t> needsDone;
    template <class A>
    void Fields(A& a) {
        a("id", id);
        a("flightId", flightId);
        a("currentNeed", currentNeed);
        a("needsDone", needsDone);
    }
};

struct PBPassengers {
    static constexpr const char* kTypeName = "PBPassengers";
    uint32_t lastId = 0;
    engine::Dict<uint32_t, std::shared_ptr<PBPassengerInfo>> allInfo;
    template <class A>
    void Fields(A& a) {
        a("lastId", lastId);
        a("allInfo", allInfo);
    }
};

// Only the guide dictionary of the player record.
struct GuideUser {
    // The type name is a string of its own and need not match the struct: GuideUser goes by
    // PBViewUser here.
    static constexpr const char* kTypeName = "PBViewUser";
    engine::Dict<int32_t, bool> NBGStatusDic;
    template <class A>
    void Fields(A& a) {
        a("NBGStatusDic", NBGStatusDic);
    }
};

struct Crew {
    static constexpr const char* kTypeName = "PBViewEmployee";
    int32_t id = 0;
    engine::Text name;
    float mood = 0.0f;
    bool onDuty = false;
    int64_t hiredTick = 0;
    template <class A>
    void Fields(A& a) {
        a("id", id);
        a("name", name);
        a("mood", mood);
        a("onDuty", onDuty);
        a("hiredTick", hiredTick);
    }
};

struct Route {
    static constexpr const char* kTypeName = "PBRoute";
    int32_t id = 0;
    // Either pointer may be null, and both may share one Crew, so a route can hold the same object
    // twice.
    std::shared_ptr<Crew> pilot;
    std::shared_ptr<Crew> hostress;
    engine::IntArray itemLevels;
    template <class A>
    void Fields(A& a) {
        a("id", id);
        a("pilot", pilot);
        a("hostress", hostress);
        a("itemLevels", itemLevels);
    }
};

struct Company {
    static constexpr const char* kTypeName = "PBViewCompany";
    engine::Text companyName;
    int64_t cash = 0;
    uint16_t gateCount = 0;
    engine::List<std::shared_ptr<Route>> allRoutes;
    engine::List<std::shared_ptr<Crew>> allEmployees;
    engine::Dict<int32_t, int32_t> allObjects;
    engine::Dict<int32_t, bool> unlocked;
    engine::List<engine::Text> notes;
    engine::List<int32_t> emptyList;
    engine::Dict<engine::Text, int32_t> byName;
    template <class A>
    void Fields(A& a) {
        a("companyName", companyName);
        a("cash", cash);
        a("gateCount", gateCount);
        a("allRoutes", allRoutes);
        a("allEmployees", allEmployees);
        a("allObjects", allObjects);
        a("unlocked", unlocked);
        a("notes", notes);
        a("emptyList", emptyList);
        a("byName", byName);
    }
};

// A record that can hold itself, for the cycle and nesting tests.
struct Node {
    static constexpr const char* kTypeName = "PBContainerObject";
    int32_t id = 0;
    // A node made its own child keeps itself alive, since its count cannot fall to zero until
    // child is reset.
    std::shared_ptr<Node> child;
    template <class A>
    void Fields(A& a) {
        a("id", id);
        a("child", child);
    }
};

// The little-endian bytes of the format, built by hand from its tables.
struct Bytes {
    std::string s;
    // Keeps the low eight bits, so 200 can be passed as it is and becomes the byte C8.
    Bytes& u8(int v) {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    // Low byte first: 0x1234 gives 34 12.
    Bytes& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Bytes& i32(int32_t v) {
        // The cast to unsigned makes negative values plain bit patterns before the shift: -2 gives
        // FE FF FF FF.
        for (int k = 0; k < 4; ++k) u8((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    Bytes& i64(int64_t v) {
        for (int k = 0; k < 8; ++k) u8((static_cast<uint64_t>(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    Bytes& raw(std::initializer_list<int> b) {
        for (int x : b) u8(x);
        return *this;
    }
    // A text in the 16-bit form; ASCII only.
    Bytes& text(const std::string& t) {
        // The length counts characters, not bytes: "ab" gives 01, 02 00 00 00, then 61 00 62 00.
        u8(1).i32(static_cast<int32_t>(t.size()));
        for (char c : t) u8(c).u8(0);
        return *this;
    }
    // A text in the 8-bit form.
    Bytes& narrow(const std::string& t) {
        // Same length field under marker 0, but one byte a character: "ab" gives 00, 02 00 00 00,
        // 61 62.
        u8(0).i32(static_cast<int32_t>(t.size()));
        s += t;
        return *this;
    }
    Bytes& named(int code, const std::string& name) { return u8(code).text(name); }
    // The name follows in the 16-bit form, marker and length included; typeId below writes five
    // bytes and no name.
    Bytes& typeName(int32_t id, const std::string& name) { return u8(47).i32(id).text(name); }
    Bytes& typeId(int32_t id) { return u8(48).i32(id); }
};

}  // namespace savetest
