/*
 * Moves one object through a cycle of waiting, landing and leaving by turning frame time into a
 * distance along a path and placing the transform there. Nothing happens until Restart sets
 * bActive; after that Update runs the cycle. Both legs share distanceTravelled and the
 * timeInMoving clock. One path subscription is held at a time, for the leg last started.
 */
#include "scene/map/airPlaneBehavior1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/PathCreator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PropertyBag.h"

void airPlaneBehavior1::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("pathCreatorIn")) pathCreatorIn = p.Get<engine::PathCreator>("pathCreatorIn");
    if (p.Has("pathCreatorOut")) pathCreatorOut = p.Get<engine::PathCreator>("pathCreatorOut");
    // The names have to stay in the order of EndOfPathInstruction's values, since the result is
    // cast straight to that enum.
    endOfPathInstruction = static_cast<engine::EndOfPathInstruction>(
        p.GetEnum("endOfPathInstruction", {"Loop", "Reverse", "Stop"}, static_cast<int32_t>(endOfPathInstruction)));
    moveInSpeed = p.GetFloat("moveInSpeed", moveInSpeed);
    moveOutSpeed = p.GetFloat("moveOutSpeed", moveOutSpeed);
    const std::vector<float> times = p.GetFloats("movingTimes");
    // A short list leaves the later defaults standing and extra entries are ignored: {12} gives 12
    // and 20.
    for (std::size_t i = 0; i < times.size() && i < movingTimes.size(); ++i) movingTimes[i] = times[i];
    interval = p.GetFloat("interval", interval);
    if (p.Has("rnd")) rnd = p.Get<engine::MeshRenderer>("rnd");
}

void airPlaneBehavior1::Awake() {
    if (!rnd) rnd = gameObject()->GetComponentInChildren<engine::MeshRenderer>();
}

void airPlaneBehavior1::ShowRenderer(bool on) {
    if (engine::MeshRenderer* r = rnd.Get()) r->SetEnabled(on);
}

bool airPlaneBehavior1::Shown() const {
    engine::MeshRenderer* r = rnd.Get();
    return r && r->enabled();
}

void airPlaneBehavior1::Restart() {
    nStatus = Status::waiting;
    bActive = true;
    intervalTime = 0.0f;
    StartMoveIn();
}

void airPlaneBehavior1::StartMoveIn() {
    timeInMoving = 0.0f;
    distanceTravelled = 0.0f;
    nStatus = Status::landing;
    ShowRenderer(true);
    Listen(pathCreatorIn.Get());
}

void airPlaneBehavior1::Listen(engine::PathCreator* creator) {
    // The old subscription goes first, even when the new creator is null, so the other leg's path
    // can't change the distance.
    Drop();
    if (!creator) return;
    listened_ = engine::Handle<engine::PathCreator>(creator);
    engine::Handle<airPlaneBehavior1> self(this);
    notice_ = creator->path.Subscribe([self, creator] {
        if (airPlaneBehavior1* me = self.Get()) me->OnPathChanged(creator);
    });
}

void airPlaneBehavior1::Drop() {
    // A notice_ of 0 means there is no subscription; the creator may also be gone already.
    if (notice_)
        if (engine::PathCreator* c = listened_.Get()) c->path.Unsubscribe(notice_);
    notice_ = 0;
    listened_ = nullptr;
}

void airPlaneBehavior1::OnPathChanged(engine::PathCreator* which) {
    // The old distance means another spot on a reshaped path, so the nearest point to the present
    // position is taken.
    distanceTravelled = which->path.GetClosestDistanceAlongPath(transform()->position());
}

void airPlaneBehavior1::Place(engine::PathCreator* creator) {
    if (!creator || creator->path.empty()) return;
    transform()->SetPosition(creator->path.GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    transform()->SetRotation(creator->path.GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
}

void airPlaneBehavior1::Update() {
    if (!bActive) return;
    const float dt = engine::Time::deltaTime;
    if (nStatus == Status::waiting) {
        intervalTime += dt;
        if (intervalTime > interval) {
            StartMoveIn();
            intervalTime = 0.0f;
        }
        return;
    }
    timeInMoving += dt;
    if (nStatus == Status::landing) {
        distanceTravelled += moveInSpeed * dt;
        Place(pathCreatorIn.Get());
        // The clock keeps running into the second leg, so with 10 and 20 the take-off lasts about
        // 10 seconds, not 20.
        if (timeInMoving > movingTimes[0]) {
            nStatus = Status::leaving;
            Listen(pathCreatorOut.Get());
            // The outbound path is measured from its own start; the block below adds this frame's
            // first step.
            distanceTravelled = 0.0f;
        }
    }
    // The take-off goes on in the frame the landing ended.
    if (nStatus == Status::leaving) {
        distanceTravelled += moveOutSpeed * dt;
        Place(pathCreatorOut.Get());
        if (timeInMoving > movingTimes[1]) {
            nStatus = Status::waiting;
            ShowRenderer(false);
        }
    }
}

void airPlaneBehavior1::OnDestroy() { Drop(); }
