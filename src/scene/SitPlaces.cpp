/*
 * Seats are tracked in two arrays that run parallel to `sitPlaces`: a taken flag and a handle to
 * the passenger. TakeSeat sets both and FreeSeat clears both, so the searches by passenger and by
 * free seat agree.
 */
#include "scene/SitPlaces.h"

#include "scene/MovingChar.h"

#include "engine/core/GameObject.h"

void SitPlaces::InitSeats() {
    // Growing keeps the entries already there, so TakeSeat can call this each time without losing
    // a reservation.
    sitPlaceOccupied.resize(sitPlaces.size(), false);
    peoplesInService.resize(sitPlaces.size());
}

int32_t SitPlaces::FreeSeatBelow(int32_t count) const {
    const int32_t n = std::min(count, static_cast<int32_t>(sitPlaceOccupied.size()));
    for (int32_t i = 0; i < n; ++i)
        if (!sitPlaceOccupied[i]) return i;
    return -1;
}

engine::GameObject* SitPlaces::TakeSeat(int32_t idx, MovingChar* people) {
    InitSeats();
    if (idx < 0 || idx >= static_cast<int32_t>(sitPlaces.size())) return nullptr;
    sitPlaceOccupied[idx] = true;
    peoplesInService[idx] = people;
    engine::Transform* approach =
        idx < static_cast<int32_t>(entrance2SitPlances.size()) ? entrance2SitPlances[idx] : nullptr;
    // A seat without an approach point of its own is walked to directly.
    if (!approach) approach = sitPlaces[idx];
    return approach ? approach->gameObject() : nullptr;
}

void SitPlaces::FreeSeatsOf(MovingChar* p) {
    // The test on `p` keeps a null passenger from matching the empty handles of free seats.
    for (size_t i = 0; i < peoplesInService.size(); ++i)
        if (peoplesInService[i].Get() == p && p) {
            p->ResetSuiteCasePos();
            FreeSeat(static_cast<int32_t>(i));
        }
}

int32_t SitPlaces::SeatOf(const MovingChar* p) const {
    for (size_t i = 0; i < peoplesInService.size(); ++i)
        if (p && peoplesInService[i].Get() == p && sitPlaceOccupied[i]) return static_cast<int32_t>(i);
    return -1;
}

void SitPlaces::FreeSeat(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(sitPlaceOccupied.size())) return;
    sitPlaceOccupied[idx] = false;
    peoplesInService[idx] = nullptr;
}
