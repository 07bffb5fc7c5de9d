/*
 * Flies an object along a Bezier path with growing speed for movingTime seconds, the camera
 * following at a fixed x and y offset. ReadProps fills in the scene links, Start runs InitCamera
 * to take the offset and the start position, and Reset begins a run by setting bActive and
 * nStatus, which gate Update. While a run lasts, a subscription on the path corrects the travelled
 * distance when the path changes; it is dropped at the end of the run and on destruction.
 */
#include "scene/takeOffAirplaneBehavior.h"

#include "app/App.h"
#include "assets/ResMgr.h"
#include "scene/SceneProps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/PathCreator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"

#include <glm/geometric.hpp>

void takeOffAirplaneBehavior::ReadProps(const engine::PropertyBag& p) {
    camTrans = SceneProps::Transform(p, "camTrans");
    pathCreatorIn = p.Get<engine::PathCreator>("pathCreatorIn");
    // The number is cast straight to the enum, so the three names must stand in the order of its
    // values.
    endOfPathInstruction = static_cast<engine::EndOfPathInstruction>(
        p.GetEnum("endOfPathInstruction", {"Loop", "Reverse", "Stop"}, static_cast<int32_t>(endOfPathInstruction)));
    airplanes.clear();
    // A missing entry is kept as a null handle, since dropping it would shift the later aeroplanes
    // to a lower level.
    for (engine::Transform* t : SceneProps::Transforms(p, "airplanes"))
        airplanes.emplace_back(t ? t->gameObject() : nullptr);
    moveInSpeed = p.GetFloat("moveInSpeed", moveInSpeed);
    movingTime = p.GetFloat("movingTime", movingTime);
    accelaration = p.GetFloat("accelaration", accelaration);
}

void takeOffAirplaneBehavior::Start() { InitCamera(); }

engine::Task<void> takeOffAirplaneBehavior::InitCamera() {
    // The handle is tested after the wait below: the component can be destroyed while the prefab
    // loads, and its members must not be touched then.
    engine::Handle<takeOffAirplaneBehavior> self(this);
    if (!camTrans && App::ResourceMgr()) {
        auto prefab =
            co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>(kCameraPrefab, ResMgr::AssetType::prefab);
        if (!self) co_return;
        engine::GameObject* parent = gameObject()->parent();
        if (engine::GameObject* cam = prefab ? prefab->Instantiate(parent) : nullptr) camTrans = cam->transform();
    }
    if (engine::Transform* cam = camTrans.Get()) {
        const engine::Vector3 c = cam->localPosition(), me = transform()->localPosition();
        // With the camera at x 5 and the object at x 2 the offset is 3, so a path point at x 10
        // puts the camera at 13.
        camOffsetX = c.x - me.x;
        camOffsetY = c.y - me.y;
    }
    startPos = transform()->position();
}

engine::BezierPath* takeOffAirplaneBehavior::Path() const {
    engine::PathCreator* creator = pathCreatorIn.Get();
    return creator ? &creator->path : nullptr;
}

void takeOffAirplaneBehavior::Reset(int32_t airplaneLevel) {
    bActive = true;
    nStatus = 0;
    StartMoveIn();
    ShowAirplane(airplaneLevel);
}

void takeOffAirplaneBehavior::StartMoveIn() {
    timeInMoving = 0.0f;
    nStatus = 1;
    distanceTravelled = 0.0f;
    currentSpeed = moveInSpeed;
    lastPos = startPos;
    DropPathNotice();  // a run started again keeps one subscription
    if (engine::BezierPath* path = Path()) {
        engine::Handle<takeOffAirplaneBehavior> self(this);
        // The callback holds a handle, not the bare this, so a late notice for a destroyed
        // component does nothing.
        pathNotice_ = path->Subscribe([self] {
            if (auto* me = self.Get()) me->OnPathChanged1();
        });
    }
}

void takeOffAirplaneBehavior::ShowAirplane(int32_t level) {
    // Level 2 of three turns on index 1 and turns off 0 and 2; a level with no element hides them
    // all.
    for (std::size_t i = 0; i < airplanes.size(); ++i)
        if (engine::GameObject* go = airplanes[i].Get()) go->SetActive(static_cast<int32_t>(i) + 1 == level);
}

// The old distance can mean another spot once the path has changed, so it is measured again from
// where the object now stands.
void takeOffAirplaneBehavior::OnPathChanged1() {
    if (engine::BezierPath* path = Path())
        distanceTravelled = path->GetClosestDistanceAlongPath(transform()->position());
}

void takeOffAirplaneBehavior::Update() {
    if (!bActive || nStatus != 1) return;
    const float dt = engine::Time::deltaTime;
    if (engine::BezierPath* path = Path()) {
        // The step uses the speed from before this frame's gain: with speed 1, acceleration 40 and
        // dt 0.1 the distance goes 0.1, then 0.6, while the speed goes 1, 5, 9.
        distanceTravelled += currentSpeed * dt;
        currentSpeed += accelaration * dt;
        const engine::Vector3 point = path->GetPointAtDistance(distanceTravelled, endOfPathInstruction);
        engine::Transform* t = transform();
        t->SetPosition(point);
        const engine::Vector3 heading = point - lastPos;
        // Normalising a zero vector would give NaN; a step this short keeps the old rotation.
        if (glm::length(heading) >= 0.00001f) t->SetRotation(engine::Rotation::LookRotation(glm::normalize(heading)));
        if (engine::Transform* cam = camTrans.Get()) {
            lastPos = point;
            cam->SetPosition(engine::Vector3(point.x + camOffsetX, point.y + camOffsetY, cam->position().z));
        }
    }
    timeInMoving += dt;
    if (timeInMoving > movingTime) {
        nStatus = 0;
        DropPathNotice();
        distanceTravelled = 0.0f;
        bActive = false;
    }
}

void takeOffAirplaneBehavior::DropPathNotice() {
    if (!pathNotice_) return;
    if (engine::BezierPath* path = Path()) path->Unsubscribe(pathNotice_);
    // Cleared even when the path is gone, so a later call returns at once.
    pathNotice_ = 0;
}

void takeOffAirplaneBehavior::OnDestroy() { DropPathNotice(); }
