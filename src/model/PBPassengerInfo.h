/*
 * Holds one passenger's state as plain data: its flight, its place in the scene, its present and
 * finished needs, and its looks. The longer New fills in the identity and looks, after which the
 * small setters change needs and position as the passenger moves about. Fields hands the same
 * state to an archive under string keys.
 */
#pragma once
// One passenger now in the airport scene.
#include "engine/core/Containers.h"

#include <cstdint>
#include <memory>

struct PBPassengerInfo {
    static constexpr const char* kTypeName = "PBPassengerInfo";

    uint32_t id = 0;
    int32_t flightId = 0;
    uint16_t currentNeed = 0;
    engine::List<uint16_t> needsDone;
    float posX = 0.0f;
    float posY = 0.0f;
    int32_t surNameIdx = 0;
    int32_t preNameIdx = 0;
    int32_t professional = 0;
    int32_t age = 0;
    int32_t gender = 0;
    uint16_t hat = 0;
    uint16_t bag = 0;

    void SetNeed(uint16_t need) { currentNeed = need; }
    void AddNeedDone(uint16_t need) {
        // A record not built by the longer New may still have a null list, so it is created before
        // the first need is added.
        if (needsDone.IsNull()) needsDone = engine::List<uint16_t>::Empty();
        needsDone.Add(need);
    }
    void MoveTo(float x, float y) {
        posX = x;
        posY = y;
    }

    template <class A>
    void Fields(A& a) {
        // A member left out of this list does not reach the archive.
        a("id", id);
        a("flightId", flightId);
        a("currentNeed", currentNeed);
        a("needsDone", needsDone);
        a("posX", posX);
        a("posY", posY);
        a("surNameIdx", surNameIdx);
        a("preNameIdx", preNameIdx);
        a("professional", professional);
        a("age", age);
        a("gender", gender);
        a("hat", hat);
        a("bag", bag);
    }

    static std::shared_ptr<PBPassengerInfo> New() { return std::make_shared<PBPassengerInfo>(); }
    // A new walker for the flight with its looks and names drawn; no need yet, none done.
    static std::shared_ptr<PBPassengerInfo> New(uint32_t id, int32_t flightId, int32_t gender, uint16_t hat,
                                                uint16_t bag, int32_t surNameIdx, int32_t preNameIdx) {
        // Position, professional, age and currentNeed keep their default of 0.
        auto info = New();
        info->id = id;
        info->flightId = flightId;
        info->hat = hat;
        info->bag = bag;
        info->surNameIdx = surNameIdx;
        info->gender = gender;
        info->preNameIdx = preNameIdx;
        info->needsDone = engine::List<uint16_t>::Empty();
        return info;
    }
};
