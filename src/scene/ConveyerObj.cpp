/*
 * Carries passengers along paired lists: entrance i leads to exit i. A lane is drawn at random,
 * its entrance is given as the place to walk to, and arrival there starts the ride and marks the
 * passenger as leaving the service.
 */
#include "scene/ConveyerObj.h"

#include "scene/MovingChar.h"
#include "scene/PathFindingMotor.h"
#include "scene/SceneProps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void ConveyerObj::ReadProps(const engine::PropertyBag& p) {
    passengerProcessorObj::ReadProps(p);
    entrances = SceneProps::Transforms(p, "entrances");
    exits = SceneProps::Transforms(p, "exits");
    moveDuration = p.GetFloat("moveDuration", moveDuration);
}

int32_t ConveyerObj::GetIdleQueuePointIdx(MovingChar*) {
    if (entrances.empty()) return -1;
    return engine::Random::Shared().Range(0, static_cast<int32_t>(entrances.size()));
}

engine::GameObject* ConveyerObj::Go2QueuePoint(int32_t queueIdx, MovingChar*) {
    if (queueIdx < 0 || queueIdx >= static_cast<int32_t>(entrances.size()) || !entrances[queueIdx]) return nullptr;
    return entrances[queueIdx]->gameObject();
}

void ConveyerObj::ArriveQueuePoint(int32_t queueIdx, MovingChar* people) {
    // A lane needs both ends: with three entrances and two exits, lane 2 can be drawn but its
    // arrival changes nothing.
    if (queueIdx < 0 || queueIdx >= static_cast<int32_t>(entrances.size()) ||
        queueIdx >= static_cast<int32_t>(exits.size()))
        return;
    if (!entrances[queueIdx] || !exits[queueIdx]) return;
    // Turned to the lane's direction first, since the ride starts from here.
    people->ChangeForward(entrances[queueIdx]->forward());
    people->peopleInServiceStatusTime = 0.0f;
    if (people->pathfinding_motar) people->pathfinding_motar->MoveTo(exits[queueIdx]->position(), moveDuration);
    people->ChangeStatus(MovingChar::CharStatus::leavingService);
    people->bAlreadyConvey = true;
}
