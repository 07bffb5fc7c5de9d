#pragma once
// The seats of a shop or a bench: where each seat is, the point a passenger
// walks to before sitting, who holds it, and which side the suitcase goes.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <vector>

class MovingChar;

struct SitPlaces {
    std::vector<engine::Transform*> sitPlaces;
    std::vector<engine::Transform*> entrance2SitPlances;
    std::vector<bool> sitPlaceOccupied;
    std::vector<bool> sitPlaceSuiteCaseLeft;
    std::vector<engine::Handle<MovingChar>> peoplesInService;

    // Sizes the state arrays to the seats.
    void InitSeats();
    // The lowest free seat below `count`, or -1.
    int32_t FreeSeatBelow(int32_t count) const;
    // Reserves the seat; its approach point, or null for an index outside the seats.
    engine::GameObject* TakeSeat(int32_t idx, MovingChar* people);
    // Frees every seat the passenger holds, putting its suitcase back.
    void FreeSeatsOf(MovingChar* p);
    // The seat the passenger holds, or -1.
    int32_t SeatOf(const MovingChar* p) const;
    void FreeSeat(int32_t idx);
};
