/*
 * Walks an object along a planned path at a set speed, in the horizontal plane. SetDestination
 * only marks that a path is needed; the next Step that may move and search plans it, then spends
 * the frame's distance leg by leg. Arrival is reported once per destination, and Update then
 * passes Rest whether there is nothing to walk.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavGraphHost.h"
#include "engine/ui/PropertyBag.h"

#include <glm/geometric.hpp>

namespace engine {

void NavAgent::ReadProps(const PropertyBag& p) {
    // The current values serve as defaults, so a missing property changes nothing.
    speed = p.GetFloat("speed", speed);
    canMove_ = p.GetBool("canMove", canMove_);
    updateRotation = p.GetBool("updateRotation", updateRotation);
    endReachedDistance = p.GetFloat("endReachedDistance", endReachedDistance);
}

NavGraph* NavAgent::Graph() const {
    // A graph set on the agent goes before the active host's; with neither, Plan walks straight.
    if (graph) return graph;
    NavGraphHost* host = NavGraphHost::active();
    return host ? &host->graph : nullptr;
}

void NavAgent::SetCanMove(bool allowed) {
    canMove_ = allowed;
    if (allowed) Rest(false);
}

void NavAgent::SetDestination(const Vector3& dest) {
    Rest(false);
    destination_ = dest;
    hasDestination_ = true;
    needPath_ = true;
    reachedEnd_ = false;
    reported_ = false;
    pathFailed_ = false;
}

void NavAgent::Teleport(const Vector3& pos, bool clearPath) {
    Rest(false);
    transform()->SetPosition(pos);
    if (!clearPath) return;
    path_.clear();
    next_ = 0;
    if (hasDestination_) {
        needPath_ = true;
        reachedEnd_ = false;
    }
}

void NavAgent::Plan() {
    needPath_ = false;
    path_.clear();
    next_ = 0;
    NavGraph* g = Graph();
    const Vector3 here = transform()->position();
    if (!g) {
        // Without a graph the way is a straight line.
        path_ = {here, destination_};
    } else if (!g->FindPath(here, destination_, path_)) {
        pathFailed_ = true;
        return;
    }
    // The path's plane is the graph's; the agent keeps its own height.
    for (auto& p : path_) p.y = here.y;
    // Point 0 is the start, so walking aims at point 1 unless the path has a single point.
    next_ = path_.size() > 1 ? 1 : 0;
}

void NavAgent::Update() {
    Step(Time::deltaTime);
    Rest(!hasDestination_ || !canMove_);
}

void NavAgent::Face(Transform* t, const Vector3& dir) {
    // Closer than about a twentieth of a degree is the same way: walking a leg
    // moves the way only by rounding.
    constexpr float kSameWay = 1.0f - 4e-7f;
    // The rotation is compared too, so a turn made elsewhere is corrected even when the direction
    // is unchanged.
    if (glm::dot(dir, facing_) >= kSameWay && t->rotation() == faced_) return;
    t->SetRotation(Rotation::LookRotation(dir));
    facing_ = dir;
    faced_ = t->rotation();
}

void NavAgent::Step(float dt) {
    if (!hasDestination_ || !canMove_) return;
    if (needPath_ && canSearch) Plan();
    if (pathFailed_ || path_.empty()) return;
    Transform* t = transform();
    float budget = speed * dt;
    while (!reachedEnd_) {
        const Vector3 here = t->position();
        Vector3 target = path_[next_];
        Vector3 d = target - here;
        d.y = 0.0f;
        const float len = glm::length(d);
        // With speed 2 and a 0.5 s frame the budget is 1: a corner 0.25 away is reached and 0.75
        // goes into the next leg.
        if (len <= endReachedDistance || len <= budget) {
            if (len > 0.0f) t->SetPosition(Vector3(target.x, here.y, target.z));
            budget -= len;
            if (updateRotation && len > 1e-5f) Face(t, d / len);
            if (next_ + 1 < path_.size()) {
                ++next_;
                continue;
            }
            reachedEnd_ = true;
            break;
        }
        // A point within endReachedDistance can cost more than is left, so the budget may be below
        // zero here.
        if (budget <= 0.0f) break;
        const Vector3 dir = d / len;
        t->SetPosition(here + dir * budget);
        if (updateRotation) Face(t, dir);
        budget = 0.0f;
        break;
    }
    if (reachedEnd_ && !reported_) {
        // Set before the callbacks, since one of them may call SetDestination, which clears the
        // flag for the new goal.
        reported_ = true;
        ++arrivals_;
        OnTargetReached();
        if (onTargetReached) onTargetReached();
    }
}

}  // namespace engine
