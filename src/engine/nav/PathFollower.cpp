/*
 * Advances a distance along a path each frame and places the object at the matching point and
 * rotation. It also subscribes to the path, and when called back takes the distance again from
 * where the object stands. Start and SetPath both subscribe, and notice_ keeps that to one
 * subscription at a time.
 */
#include "engine/nav/PathFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/PathCreator.h"
#include "engine/ui/PropertyBag.h"

namespace engine {

void PathFollower::ReadProps(const PropertyBag& p) {
    if (p.Has("pathCreator")) pathCreator = p.Get<PathCreator>("pathCreator");
    endOfPathInstruction = static_cast<EndOfPathInstruction>(
        p.GetEnum("endOfPathInstruction", {"Loop", "Reverse", "Stop"}, static_cast<int32_t>(endOfPathInstruction)));
    speed = p.GetFloat("speed", speed);
}

void PathFollower::SetPath(PathCreator* creator) {
    // Must come before pathCreator changes, since Drop unsubscribes through the creator still
    // stored there.
    Drop();
    pathCreator = Handle<PathCreator>(creator);
    distanceTravelled = creator ? creator->path.GetClosestDistanceAlongPath(transform()->position()) : 0.0f;
    Listen();
}

void PathFollower::Start() { Listen(); }

void PathFollower::Listen() {
    PathCreator* creator = pathCreator.Get();
    if (!creator || notice_) return;
    // The callback holds a handle, not a raw pointer, so a call after the follower is gone does
    // nothing.
    Handle<PathFollower> self(this);
    notice_ = creator->path.Subscribe([self] {
        PathFollower* me = self.Get();
        if (PathCreator* c = me ? me->pathCreator.Get() : nullptr)
            me->distanceTravelled = c->path.GetClosestDistanceAlongPath(me->transform()->position());
    });
}

void PathFollower::Drop() {
    if (!notice_) return;
    if (PathCreator* creator = pathCreator.Get()) creator->path.Unsubscribe(notice_);
    notice_ = 0;
}

void PathFollower::Update() {
    if (!pathCreator) return;
    // The distance is not wrapped here; the end-of-path instruction settles what lies beyond the
    // ends.
    distanceTravelled += speed * Time::deltaTime;
    Place();
}

void PathFollower::Place() {
    const BezierPath& path = pathCreator->path;
    if (path.empty()) return;
    transform()->SetPosition(path.GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    transform()->SetRotation(path.GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
}

void PathFollower::OnDestroy() { Drop(); }

}  // namespace engine
