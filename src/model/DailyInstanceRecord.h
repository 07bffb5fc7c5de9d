/*
 * Describes a day's result as narrow integers, texts and a list of dish counts. The record and its
 * nested dish type each offer their members to a visitor through Fields, and New creates them
 * under shared ownership.
 */
#pragma once
// A leftover day record that no rule creates or reads; only two Base64 helpers take it.
#include "engine/core/Containers.h"

#include <cstdint>
#include <memory>

struct DailyInstanceRecord {
    static constexpr const char* kTypeName = "DailyInstanceRecord";

    struct DishStatics {
        // The plus sign joins the outer and nested type names. The string is independent of the
        // C++ names, so renaming either struct does not change it.
        static constexpr const char* kTypeName = "DailyInstanceRecord+DishStatics";
        int32_t type = 0;
        // Holds 0 to 65535; a larger value assigned here wraps, so 65536 becomes 0.
        uint16_t count = 0;

        template <class A>
        void Fields(A& a) {
            a("type", type);
            a("count", count);
        }
        static std::shared_ptr<DishStatics> New() { return std::make_shared<DishStatics>(); }
    };

    uint16_t income = 0;
    uint8_t slotId = 0;
    engine::Text charName;
    uint8_t gender = 0;
    uint8_t strength = 0;
    uint8_t stars = 0;
    int32_t shopType = 0;
    engine::Text shopName;
    uint16_t reputation = 0;
    // One byte holds at most 255, so a full four-digit year does not fit.
    uint8_t yearFounded = 0;
    uint8_t monthFounded = 0;
    uint8_t dayFounded = 0;
    uint16_t duration = 0;
    uint8_t customerCount = 0;
    engine::Text date;
    bool bWeekEnd = false;
    engine::Text populars;
    engine::Text skills;
    // The entries are shared pointers, so copying one shares the same dish object instead of
    // duplicating it.
    engine::List<std::shared_ptr<DishStatics>> dishesDone;

    // Byte fields are not among the kinds the save format of the game's files uses;
    // nothing writes this record.
    template <class A>
    void Fields(A& a) {
        // The members are listed in declaration order; keep names and members paired when adding
        // one.
        a("income", income);
        a("slotId", slotId);
        a("charName", charName);
        a("gender", gender);
        a("strength", strength);
        a("stars", stars);
        a("shopType", shopType);
        a("shopName", shopName);
        a("reputation", reputation);
        a("yearFounded", yearFounded);
        a("monthFounded", monthFounded);
        a("dayFounded", dayFounded);
        a("duration", duration);
        a("customerCount", customerCount);
        a("date", date);
        a("bWeekEnd", bWeekEnd);
        a("populars", populars);
        a("skills", skills);
        a("dishesDone", dishesDone);
    }

    static std::shared_ptr<DailyInstanceRecord> New() { return std::make_shared<DailyInstanceRecord>(); }
};
