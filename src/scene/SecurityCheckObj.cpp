/*
 * Extends the base desk by giving its robot head an arriving passenger to watch.
 */
#include "scene/SecurityCheckObj.h"

#include "scene/MovingChar.h"
#include "scene/RobotHead.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

void SecurityCheckObj::ReadProps(const engine::PropertyBag& p) {
    passengerProcessorObj::ReadProps(p);
    robotHead = p.Get<RobotHead>("robotHead");
}

void SecurityCheckObj::ArriveQueuePoint(int32_t queueIdx, MovingChar* people) {
    passengerProcessorObj::ArriveQueuePoint(queueIdx, people);
    if (!robotHead || !people) return;
    engine::GameObject* parent = robotHead->gameObject()->parent();
    // A head that already has a target keeps it, so later arrivals do not pull it away. Its own
    // distance check frees it for the next one.
    if (parent && parent->activeInHierarchy() && !robotHead->targetTrans) robotHead->targetTrans = people->transform();
}
