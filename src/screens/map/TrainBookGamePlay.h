#pragma once
// The day's plays of the two training games (kind 1 pilots, kind 2 hostesses):
// a game started uses one, and the last one starts the kind's cool-down.
#include <cstdint>

struct PBViewCompany;

struct TrainBookGamePlay {
    // Any other kind uses nothing.
    static void Use(PBViewCompany& company, int32_t kind);
};
