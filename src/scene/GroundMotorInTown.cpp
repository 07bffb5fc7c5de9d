/*
 * Walks a character over the town grid towards o_Target. CalculatePath fills path with cells and
 * straightens it; FixedUpdate then eats path from the front, moving CurGrid along with it, and
 * once it is empty settles in the last cell and closes the remaining gap with a tween. If the
 * target's cell is no longer the one reached, the route is planned again. JustArrived ends the
 * walk by clearing o_Target, which also stops the work in FixedUpdate.
 */
#include "scene/GroundMotorInTown.h"

#include "scene/Direction3.h"
#include "scene/MovingChar.h"
#include "scene/SceneClock.h"
#include "scene/WaypointManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

using engine::Vector2;
using engine::Vector3;

namespace {
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
bool Same(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }
Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }
float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
}  // namespace

void GroundMotorInTown::OnStart() {
    MotorInTown::OnStart();
    DestPosOffset = Vector2(0.0f);
    fOldWalkingSpeed = movingSpeed;
    lastPos = transform()->position();
}

// Tests the cells strictly between the two ends: from (0,0) to (3,3) it looks at (1,1) and (2,2).
// The ends themselves are not tested, and neighbours are clear by definition. The sign steps reach
// `to` only on a straight or exactly diagonal line, which Shortcuts checks first.
bool GroundMotorInTown::LineClear(Vector2 from, Vector2 to) const {
    const Vector2 d = to - from;
    const int32_t n = static_cast<int32_t>(std::max(std::fabs(d.x), std::fabs(d.y)));
    const Vector2 step(Sign(d.x), Sign(d.y));
    for (int32_t k = 1; k < n; ++k)
        if (Blocked(from + step * static_cast<float>(k))) return false;
    return true;
}

// Works in three stages: find pairs of nodes joined by a clear line, discard pairs that start
// within another, then rebuild the plan without the nodes between the remaining ends. Indices
// refer to the plan as it was on entry, so path is not replaced until the end.
void GroundMotorInTown::Shortcuts(bool diagonal) {
    struct Range {
        std::size_t i, j;
    };
    const std::vector<Vector2>& p = path;
    auto onLine = [diagonal](Vector2 a, Vector2 b) {
        const Vector2 d = b - a;
        if (diagonal) return d.y != 0.0f && std::fabs(std::fabs(d.x / d.y) - 1.0f) < 1e-5f;
        // Exactly one axis may differ; two nodes on the same cell are not a line.
        const bool sameX = std::fabs(d.x) < 0.01f, sameY = std::fabs(d.y) < 0.01f;
        return sameX != sameY;
    };
    std::vector<Range> found;
    // For each start, the search stops at the first later node in line with it, even when that
    // line is blocked, so a node gives at most one range.
    for (std::size_t i = 0; i + 2 < p.size(); ++i)
        for (std::size_t j = i + 2; j < p.size(); ++j)
            if (onLine(p[i], p[j])) {
                if (LineClear(p[i], p[j])) found.push_back({i, j});
                break;
            }
    std::vector<Range> kept;
    for (const Range& r : found) {
        bool inside = false;
        // Tested against everything found, including ranges that are themselves dropped. With
        // (0,4), (2,6) and (5,8), the second starts inside the first and the third inside the
        // second, so only (0,4) stays.
        for (const Range& o : found) inside = inside || (o.i < r.i && r.i < o.j);
        if (!inside) kept.push_back(r);
    }
    std::vector<bool> removed(p.size(), false);
    for (const Range& r : kept)
        for (std::size_t k = r.i + 1; k < r.j; ++k) removed[k] = true;
    // Positions in the shortened plan decide which ranges are walked cell by cell again.
    std::vector<std::size_t> shortPos(p.size(), 0);
    for (std::size_t k = 0, n = 0; k < p.size(); ++k)
        if (!removed[k]) shortPos[k] = n++;
    std::vector<Vector2> out;
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (removed[k]) continue;
        out.push_back(p[k]);
        for (const Range& r : kept) {
            // A range is filled with single cells only when nothing before its start was removed.
            // With ranges (0,3) and (3,6), node 3 moves to position 1 in the shortened plan, so
            // the first is filled in and the second keeps just its ends.
            if (r.i != k || shortPos[k] != k) continue;
            const Vector2 d = p[r.j] - p[k];
            const Vector2 step(Sign(d.x), Sign(d.y));
            const int32_t n = static_cast<int32_t>(std::max(std::fabs(d.x), std::fabs(d.y)));
            for (int32_t s = 1; s < n; ++s) out.push_back(p[k] + step * static_cast<float>(s));
        }
    }
    // p refers to path, so the old plan is copied out before the new one takes its place.
    path1 = path;
    path = std::move(out);
}

// At the first node that occurs twice, drops everything before its second occurrence: A B C B D
// becomes B D. It returns after one cut because the indices no longer fit.
void GroundMotorInTown::RemoveDuplicatedPathNode() {
    for (std::size_t i = 0; i < path.size(); ++i)
        for (std::size_t j = i + 1; j < path.size(); ++j)
            if (Same(path[i], path[j])) {
                path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(j));
                return;
            }
}

void GroundMotorInTown::CalculatePath() {
    if (!o_Target || bOnTower) return;
    MotorInTown::CalculatePath();
    // Read again from the transform, because the sign choices below and the distance check at the
    // end depend on the cell the walker really stands in.
    CurGrid = ConvertToGrid(transform()->position());
    const Vector2 d = DestGrid - CurGrid;
    // The first pair holds the true signs of d, followed by both reversed, x reversed and y
    // reversed. For d = (3,-2) that is (true,false), (false,true), (false,false), (true,true). The
    // first search that succeeds wins.
    const bool flags[4][2] = {
        {d.x >= 0.0f, d.y >= 0.0f}, {d.x < 0.0f, d.y < 0.0f}, {d.x < 0.0f, d.y >= 0.0f}, {d.x >= 0.0f, d.y < 0.0f}};
    bool ok = false;
    for (const auto& f : flags)
        if ((ok = CalPath(path, f[0], f[1]))) break;
    if (!ok) {
        engine::GameObject* t = o_Target.Get();
        engine::Transform* up = t && t->transform()->parent() ? t->transform()->parent()->parent() : nullptr;
        engine::Log::Info("{} 寻路失败, 目标点 {} of {}", gameObject()->name(), t ? t->name() : std::string(),
                          up ? up->gameObject()->name() : std::string());
    }
    // The second pass works on the plan left by the first, where nodes that were far apart in the
    // list may now be close enough to pair up.
    DiagonalShortcuts();
    DiagonalShortcuts();
    StraightShortcuts();
    RemoveDuplicatedPathNode();
    bPathSpread = false;
    bPathOptimized = true;
    OldPathNodeCount = static_cast<int32_t>(path.size());
    // The opening approach to a cell centre is skipped when the first node is a full cell or more
    // away.
    if (!path.empty() && Length(path.front() - CurGrid) >= 1.0f) bJustStarted = false;
    if (!path.empty())
        if (MovingChar* m = ownerUnit.Get()) m->PlayMoveAnim();
}

// Height is dropped and the direction normalised, so callers may pass an offset of any length and
// the step is still movingSpeed * dt. An offset of almost nothing moves nothing instead of
// dividing by zero.
void GroundMotorInTown::MoveAlong(Vector3 dir, float dt) {
    dir = Flat(dir);
    const float len = glm::length(dir);
    dir = len < 0.00001f ? Vector3(0.0f) : dir / len;
    transform()->SetPosition(transform()->position() + dir * movingSpeed * dt);
}

void GroundMotorInTown::UpdateFacing() {
    const Vector3 now = transform()->position();
    const Vector3 moved = Flat(now - lastPos);
    // lastPos stays put until the walker has gone more than 0.1, so small steps add up: at 0.04 a
    // step it turns on the third. This also keeps normalize away from a zero vector.
    if (glm::length(moved) <= 0.1f) return;
    transform()->SetRotation(engine::Rotation::LookRotation(glm::normalize(moved)));
    lastPos = now;
}

void GroundMotorInTown::ContinueMove(Vector2 d) {
    Vector3 dir;
    // The longer axis goes first, so (3,1) walks along x; exactly equal distances walk diagonally,
    // divided by the root of 2 to keep the direction at unit length.
    if (std::fabs(d.x) != std::fabs(d.y)) {
        if (std::fabs(d.x) > std::fabs(d.y)) dir = d.x > 0.0f ? Direction3::Up : Direction3::Down;
        else dir = d.y > 0.0f ? Direction3::Left : Direction3::Right;
    } else {
        dir = Vector3(d.x >= 0.0f ? 1.0f : -1.0f, 0.0f, d.y >= 0.0f ? 1.0f : -1.0f) / 1.4142135f;
    }
    moveDir = dir;
    MoveAlong(dir, engine::Time::fixedDeltaTime);
}

// Needs a path that is not empty. The head count leaves the old cell before CurGrid changes and
// joins the new one after, so each -1 matches the cell that got the +1.
void GroundMotorInTown::Go2NextPathNode() {
    if (WaypointManager* g = Grid()) g->UpdateUnitsOnPosition(CurGrid, -1);
    CurGrid = path.front();
    if (WaypointManager* g = Grid()) g->UpdateUnitsOnPosition(CurGrid, 1);
    path.erase(path.begin());
    if (path.empty()) bEnterLastGrid = true;
}

void GroundMotorInTown::FixedUpdate() {
    if (SceneClock::Paused()) return;
    const float dt = engine::Time::fixedDeltaTime;
    // While nodes remain, a step either approaches the first cell's centre, takes a node off the
    // path, or moves towards it; the stages after the last node wait until path is empty.
    if (o_Target && !path.empty()) {
        if (bJustStarted) {
            const Vector3 centre = Grid() ? Grid()->Get3DCoordinateOfPosition(path.front()) : transform()->position();
            const Vector3 dir = Flat(centre - transform()->position());
            const bool recorded = glm::length(lastMoveDirWhileJustStarted) > 0.0f;
            // The approach ends within 1 unit of the centre, or when the offset has changed by 1
            // or more since the last step, as it does when another cell has become the first node.
            if (glm::length(dir) <= 1.0f || (recorded && glm::length(dir - lastMoveDirWhileJustStarted) >= 1.0f)) {
                bJustStarted = false;
                return;
            }
            lastMoveDirWhileJustStarted = dir;
            MoveAlong(dir, dt);
            return;
        }
        const Vector2 d = path.front() - ConvertToGrid(transform()->position());
        if (Length(d) < 1.0f) {
            Go2NextPathNode();
        } else {
            ContinueMove(d);
            UpdateFacing();
        }
        return;
    }
    if (o_Target) {
        // Settles near the centre of the last cell, shifted by DestPosOffset, before the arrival
        // test runs on a later step.
        if (bEnterLastGrid) {
            const Vector3 centre =
                Grid() ? Grid()->Get3DCoordinateOfPosition(CurGrid + DestPosOffset) : transform()->position();
            const Vector3 dir = Flat(centre - transform()->position());
            if (glm::length(dir) > 1.0f) MoveAlong(dir, dt);
            else bEnterLastGrid = false;
        } else {
            AllPathNodeGoneThrough();
        }
        return;
    }
    UpdateFacing();
}

void GroundMotorInTown::AllPathNodeGoneThrough() {
    // The goal cell differs from the one reached, so walk a new plan rather than arrive.
    if (!Same(CurGrid, DestGrid)) {
        CalculatePath();
        return;
    }
    engine::GameObject* t = o_Target.Get();
    if (t && t != gameObject()) {
        const Vector3 at = t->transform()->position();
        // o_Target stays set during the final tween, so FixedUpdate comes back here on every
        // unpaused step; without this return each one would start another tween.
        if (bMovingDeltaBetweenLastGridAndRealDest) return;
        if (glm::length(at - transform()->position()) > 0.1f) {
            bMovingDeltaBetweenLastGridAndRealDest = true;
            const Vector3 face = Flat(at - transform()->position());
            if (glm::length(face) > 0.0f)
                transform()->SetRotation(engine::Rotation::LookRotation(glm::normalize(face)));
            MoveTo(at);
            return;
        }
    }
    JustArrived();
}

void GroundMotorInTown::JustArrived() {
    // Cleared before the callbacks, so a new target set from OnJustArrived is not wiped here.
    o_Target = nullptr;
    bArrived = true;
    if (MovingChar* m = ownerUnit.Get()) {
        m->PlayIdleAnim();
        m->OnJustArrived();
    }
}

void GroundMotorInTown::MoveTo(const Vector3& position) {
    if (MovingChar* m = ownerUnit.Get()) {
        m->MovingByTween(true);
        m->PlayMoveAnim();
    }
    // The callback holds a handle, not a bare pointer, so a tween that finishes after the motor is
    // gone does nothing.
    engine::Handle<GroundMotorInTown> self(this);
    engine::TweenManager::DOMove(transform(), position, 1.0f)
        ->SetEase(engine::Ease::Linear)
        .SetTarget(gameObject())
        .OnComplete([self] {
            if (GroundMotorInTown* m = self.Get()) m->OnMoveToCompleted();
        });
}

void GroundMotorInTown::MoveTo(const std::vector<Vector3>& points) {
    if (MovingChar* m = ownerUnit.Get()) {
        m->MovingByTween(true);
        m->PlayMoveAnim();
    }
    engine::Handle<GroundMotorInTown> self(this);
    engine::TweenManager::DOPath(transform(), points, 2.0f, true)->SetTarget(gameObject()).OnComplete([self] {
        if (GroundMotorInTown* m = self.Get()) m->OnMoveToCompleted();
    });
}

void GroundMotorInTown::OnMoveToCompleted() {
    // The flag tells the walk's own closing tween, which ends in an arrival, from a tween asked
    // for by others, which is reported to the owner.
    if (bMovingDeltaBetweenLastGridAndRealDest) {
        bMovingDeltaBetweenLastGridAndRealDest = false;
        JustArrived();
        return;
    }
    if (MovingChar* m = ownerUnit.Get()) m->OnMoveByTweenCompleted();
}
