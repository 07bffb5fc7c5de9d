/*
 * Moves a passenger in two ways, by planned walks through the base agent and by timed straight
 * moves along given points, and tells the passenger when either ends. The end of a move only
 * raises a flag; Update turns the flag into a callback, so the passenger is not called from inside
 * the movement code. Once nothing moves and no report is due, the component rests until a new move
 * wakes it.
 */
#include "scene/PathFindingMotor.h"

#include "scene/MovingChar.h"
#include "scene/SceneClock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <glm/geometric.hpp>

void PathFindingMotor::SetDest(const engine::Vector3& pos) {
    speed = defaultSpeed * speedModifier * static_cast<float>(SceneClock::TimeScale());
    SetCanMove(true);
    SetDestination(pos);
    Teleport(transform()->position(), true);
    updateRotation = true;
    // OnTargetReached ignores arrivals unless this is set and clears it on the first one, so one
    // SetDest gives at most one arrival.
    bSetNewTarget = true;
}

void PathFindingMotor::OnTargetReached() {
    if (!bSetNewTarget) return;
    updateRotation = false;
    SetCanMove(false);
    bJustArrived = true;
    bSetNewTarget = false;
}

void PathFindingMotor::AdjustSpeed4WorldTimeScale() {
    // Worked out from the base values, not from the current speed, so repeated calls do not build
    // up: 2.5 at modifier 1 and time scale 2 gives 5 each time.
    speed = defaultSpeed * speedModifier * static_cast<float>(SceneClock::TimeScale());
}

void PathFindingMotor::Update() {
    // Returning here leaves the flags and the remaining time untouched, so a report that is due
    // comes after the pause.
    if (SceneClock::Paused()) return;
    // The walk runs on the engine's frame time; the game speed is in `speed`.
    Step(engine::Time::deltaTime);
    if (bJustArrived) {
        bJustArrived = false;
        // An arrival during a straight move is dropped, not kept for later, since the flag is
        // already cleared.
        if (charMgr && !charMgr->MovingByTween()) charMgr->OnJustArrived();
    }
    if (bJustArrived4Tween) {
        // Cleared before the call: the passenger may start an empty move in it, which raises the
        // flag again at once.
        bJustArrived4Tween = false;
        if (charMgr) charMgr->OnMoveByTweenCompleted();
    }
    // A straight move that ends now is reported by the next update.
    StepStraight(engine::Time::unscaledDeltaTime);
    if (canMove() && charMgr) charMgr->RefreshInfoPosition();
    // Standing still with nothing to report: nothing to do until a walk or a straight move starts.
    Rest(!canMove() && straight_.empty() && !bJustArrived && !bJustArrived4Tween);
}

void PathFindingMotor::MoveTo(const engine::Vector3& destPos, float duration) {
    MoveTo(std::vector<engine::Vector3>{destPos}, duration);
    // Must follow the call, which sets turnAlong_ to true; a move to a single point keeps the
    // passenger's facing.
    turnAlong_ = false;
}

void PathFindingMotor::MoveTo(const std::vector<engine::Vector3>& pathnodes, float duration) {
    if (charMgr) {
        charMgr->MovingByTween(true);
        charMgr->PlayMoveAnim();
    }
    updateRotation = false;
    Rest(false);
    straight_ = pathnodes;
    // A zero or negative duration becomes 0, so the next StepStraight jumps straight to the last
    // point.
    straightLeft_ = duration > 0.0f ? duration : 0.0f;
    turnAlong_ = true;
    if (straight_.empty()) OnMoveToCompleted();
}

void PathFindingMotor::StepStraight(float dt) {
    if (straight_.empty()) return;
    engine::Transform* t = transform();
    // Ending here also keeps the division by straightLeft_ below from meeting zero.
    if (straightLeft_ <= dt) {
        if (turnAlong_) {
            engine::Vector3 d = straight_.back() - t->position();
            d.y = 0.0f;
            if (glm::length(d) > 1e-5f) Face(t, glm::normalize(d));
        }
        t->SetPosition(straight_.back());
        straight_.clear();
        straightLeft_ = 0.0f;
        OnMoveToCompleted();
        return;
    }
    // Linear: the rest of the way shrinks in proportion to the time left.
    float rest = 0.0f;
    engine::Vector3 prev = t->position();
    for (const auto& p : straight_) {
        rest += glm::length(p - prev);
        prev = p;
    }
    // With 6 units and 2 seconds left, a frame of 0.5 moves 1.5; that leaves 4.5 units for 1.5
    // seconds, the same pace.
    float step = rest * (dt / straightLeft_);
    straightLeft_ -= dt;
    // One step can pass several points: 1.5 with the next point 1 away leaves 0.5 for the
    // following leg. A duplicate point has length 0 and is removed before any division by it.
    while (!straight_.empty() && step > 0.0f) {
        const engine::Vector3 here = t->position();
        const engine::Vector3 d = straight_.front() - here;
        const float len = glm::length(d);
        if (turnAlong_ && len > 1e-5f) {
            engine::Vector3 flat(d.x, 0.0f, d.z);
            if (glm::length(flat) > 1e-5f) Face(t, glm::normalize(flat));
        }
        if (len <= step) {
            t->SetPosition(straight_.front());
            straight_.erase(straight_.begin());
            step -= len;
        } else {
            t->SetPosition(here + d * (step / len));
            step = 0.0f;
        }
    }
    if (straight_.empty()) {
        straightLeft_ = 0.0f;
        OnMoveToCompleted();
    }
}

void PathFindingMotor::OnMoveToCompleted() {
    bJustArrived4Tween = true;
    Rest(false);
}

void PathFindingMotor::Stop() {
    SetCanMove(false);
    Teleport(transform()->position(), true);
    straight_.clear();
    straightLeft_ = 0.0f;
    bJustArrived = bJustArrived4Tween = bSetNewTarget = false;
    // The dropped move will send no completion report, so the passenger's mark is cleared here.
    if (charMgr) charMgr->MovingByTween(false);
}
