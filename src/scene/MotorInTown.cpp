/*
 * Turns a unit's goal into a list of grid cells by a greedy walk around obstacles, without a full
 * search of the map. The SetMoveTarget overloads store the goal cell and object, ForceStop drops
 * the object, and CalPath reads both to build the list from the unit's present cell. GetMoveAxis
 * chooses the two directions to prefer, and AddPathNode refuses a step straight back. Without the
 * grid that OnStart looks for, Blocked answers true for every cell. Two adjustable limits stop a
 * walk that gets nowhere.
 */
#include "scene/MotorInTown.h"

#include "app/Logger.h"
#include "scene/BuildableItem.h"
#include "scene/MovingChar.h"
#include "scene/WaypointManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cmath>
#include <utility>

using engine::Vector2;
using engine::Vector3;

namespace {
float Dist2(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void MotorInTown::Awake() { ownerUnit = gameObject()->GetComponent<MovingChar>(); }

void MotorInTown::OnStart() {
    if (engine::GameObject* go = engine::GameObject::FindInScene("wayPointMgr"))
        wpManager = go->GetComponent<WaypointManager>();
    if (Grid()) {
        StartX = WaypointManager::StartX;
        StartY = WaypointManager::StartY;
        gridSize = Grid()->gridSize;
    }
}

bool MotorInTown::Blocked(Vector2 cell) const { return !Grid() || Grid()->IsPositionBlocked(cell); }

Vector2 MotorInTown::ConvertToGrid(const Vector3& world) const {
    // World z becomes grid y. With StartX -10 and gridSize 2, a world x of -4.5 gives 5.5 / 2 =
    // 2.75, so cell 2.
    float x = std::floor((world.x - StartX) / gridSize), y = std::floor((world.z - StartY) / gridSize);
    if (Grid()) {
        // Both coordinates are capped by the grid's width, as the walker always did.
        const float cap = static_cast<float>(Grid()->gridX - 1);
        x = std::min(x, cap);
        y = std::min(y, cap);
    }
    return Vector2(x, y);
}

bool MotorInTown::SetMoveTarget(Vector2 pos, engine::GameObject* target) {
    if (!target) {
        Logger::Log("Error, set NULL target to unit: " + gameObject()->name());
        return false;
    }
    // A true result means only that target was not null; the goal changes just for an object with
    // a BuildableItem.
    if (target->GetComponent<BuildableItem>()) {
        o_Target = target;
        DestGrid = pos;
        bArrived = false;
    }
    return true;
}

bool MotorInTown::SetMoveTarget(engine::GameObject* target) {
    if (!target) {
        Logger::Log("Error, set NULL target to unit: " + gameObject()->name());
        return false;
    }
    o_Target = target;
    bArrived = false;
    DestGrid = WaypointManager::ConverToLogicPosition(target->transform()->position());
    return true;
}

bool MotorInTown::SetMoveTarget(Vector2 grid) {
    // A bare cell has no object, so the unit itself stands in: CalPath treats an empty o_Target as
    // nothing to do.
    o_Target = gameObject();
    bArrived = false;
    DestGrid = grid;
    return true;
}

void MotorInTown::SetPathCalcPrecision(PathCalcPrecision p) {
    switch (p) {
        case PathCalcPrecision::PCP_Low: maxLoopCount = 10; break;
        case PathCalcPrecision::PCP_Mean: maxLoopCount = 20; break;
        case PathCalcPrecision::PCP_High: maxLoopCount = 40; break;
        case PathCalcPrecision::PCP_Infinite: maxLoopCount = 100; break;
    }
}

void MotorInTown::SetMaxTimeOfPathCountAndDistance(PathNodesMaxTimes p) {
    switch (p) {
        case PathNodesMaxTimes::PNMT_Low: MaxTimeOfPathCountAndDistance = 2; break;
        case PathNodesMaxTimes::PNMT_Mean: MaxTimeOfPathCountAndDistance = 4; break;
        case PathNodesMaxTimes::PNMT_High: MaxTimeOfPathCountAndDistance = 8; break;
        case PathNodesMaxTimes::PNMT_Infinite: MaxTimeOfPathCountAndDistance = 16; break;
    }
}

Vector2 MotorInTown::GetNearestGridOfTarget(Vector2 grid) const {
    engine::GameObject* t = o_Target.Get();
    const BuildableItem* b = t ? t->GetComponent<BuildableItem>() : nullptr;
    return b ? b->FindNearestOccupiedGridTo(grid) : Vector2(0.0f);
}

Vector2 MotorInTown::FindMoveDest(engine::GameObject* building, Vector2 pos) const {
    const BuildableItem* b = building ? building->GetComponent<BuildableItem>() : nullptr;
    const int32_t n = b ? b->GetUnblockedGridCount() : 0;
    if (n > 0) return b->GridUnblocked[static_cast<std::size_t>(n > 1 ? engine::Random::Shared().Range(0, n - 1) : 0)];
    // With no free cell on the building, pos is returned unless the roll is 0; then the first open
    // neighbour in scan order is taken.
    if (engine::Random::Shared().Range(0, 8) != 0) return pos;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) {
            if (x == 0 && y == 0) continue;
            const Vector2 c = pos + Vector2(static_cast<float>(x), static_cast<float>(y));
            if (!Blocked(c)) return c;
        }
    return pos;
}

void MotorInTown::ForceStop() {
    o_Target = nullptr;
    bEnterLastGrid = false;
    path.clear();
}

bool MotorInTown::AddPathNode(std::vector<Vector2>& list, Vector2 node) {
    // Compares with the cell before the last: after (3,3), (4,3), a return to (3,3) is refused.
    // Older cells may repeat, so longer loops are left to CalPath's limits.
    if (list.size() >= 2 && Dist2(list[list.size() - 2], node) < 1e-10f) return false;
    list.push_back(node);
    return true;
}

Vector2 MotorInTown::GetMoveAxis(bool main, Vector2 cell, bool bPositiveX, bool bPositiveY) const {
    const Vector2 d = DestGrid - cell;
    const float sx = d.x < 0.0f ? -1.0f : (bPositiveX ? 1.0f : -1.0f);
    const float sy = d.y < 0.0f ? -1.0f : (bPositiveY ? 1.0f : -1.0f);
    const float px = bPositiveX ? 1.0f : -1.0f, py = bPositiveY ? 1.0f : -1.0f;
    // The shorter non-zero offset is walked first: (2,5) puts main along x and second along y, and
    // a tie puts main along y. On an axis with no offset left, the flag alone picks the side to
    // try.
    if (std::fabs(d.x) < std::fabs(d.y)) {
        if (d.x == 0.0f) return main ? Vector2(0.0f, sy) : Vector2(px, 0.0f);
        return main ? Vector2(sx, 0.0f) : Vector2(0.0f, sy);
    }
    if (d.y == 0.0f) return main ? Vector2(sx, 0.0f) : Vector2(0.0f, py);
    return main ? Vector2(0.0f, sy) : Vector2(sx, 0.0f);
}

void MotorInTown::CalculatePath() {
    bJustStarted = true;
    bPathCalculated = true;
    lastMoveDirWhileJustStarted = Vector3(0.0f);
    moveDir = Vector3(0.0f);
}

bool MotorInTown::CalPath(std::vector<Vector2>& list, bool bPositiveX, bool bPositiveY) {
    list.clear();
    // An empty list with a true result means there is nowhere to go, not a failed search.
    if (!o_Target || bArrived) return true;
    CurGrid = ConvertToGrid(transform()->position());
    Vector2 main = GetMoveAxis(true, CurGrid, bPositiveX, bPositiveY);
    Vector2 second = GetMoveAxis(false, CurGrid, bPositiveX, bPositiveY);
    list.push_back(CurGrid);
    const Vector2 d0 = DestGrid - CurGrid;
    const float distance = std::fabs(d0.x) + std::fabs(d0.y);

    int32_t failed = 0;
    int32_t run = 0;  // straight steps in a row
    bool held = false;  // axes swapped and held after a refused side step
    bool afterDiagonal = false;  // the next iteration steps back onto the line
    int32_t reverseFailures = 0;
    int32_t secondaryFailures = 0;
    int32_t addedSinceReverse = 1 << 20;
    Vector2 lastStep(0.0f);
    auto recompute = [&](Vector2 from) {
        main = GetMoveAxis(true, from, bPositiveX, bPositiveY);
        second = GetMoveAxis(false, from, bPositiveX, bPositiveY);
    };
    // A node added: the direction bookkeeping of a turn.
    auto added = [&](Vector2 from, Vector2 node) {
        const Vector2 step = node - from;
        // Each turn made with at least two nodes already added since the last refused reverse step
        // pays off one such refusal; at zero the axis swap is undone. If second was negated while
        // the axes were swapped, that sign is now in main, hence the flip.
        if (list.size() > 2 && Dist2(step, lastStep) >= 1e-10f && addedSinceReverse >= 2 && reverseFailures > 0) {
            if (--reverseFailures == 0) {
                std::swap(main, second);
                if (secondaryFailures > 0 && --secondaryFailures == 0) main = -main;
            }
        }
        lastStep = step;
        ++addedSinceReverse;
    };
    auto tryAdd = [&](Vector2 from, Vector2 node) {
        if (!AddPathNode(list, node)) return false;
        added(from, node);
        return true;
    };

    for (;;) {
        const Vector2 last = list.back();
        // On whole-numbered cells this holds only at DestGrid itself, since a direct neighbour is
        // exactly 1 away.
        if (Length(last - DestGrid) < 1.0f) return true;
        if (static_cast<float>(failed) > maxLoopCount) break;
        // From (2,3) to (6,9) the distance is 4 + 6 = 10, so a multiplier of 4 allows 40 nodes.
        // Every pass adds a node or counts a failure, which is why these two limits end the loop.
        if (distance > 0.0f && static_cast<float>(list.size()) > distance * MaxTimeOfPathCountAndDistance) break;

        if (!held && addedSinceReverse > 0 && !afterDiagonal) {
            const bool onMainX = main.x != 0.0f;
            // Less than one cell is left along main, so the axes are chosen again. With both flags
            // true, a walk from (2,3) to (4,9) turns from x to y at (4,3).
            if (std::fabs(onMainX ? DestGrid.x - last.x : DestGrid.y - last.y) < 1.0f) {
                recompute(last);
                run = 0;
            }
        }
        if (afterDiagonal) {
            afterDiagonal = false;
            // Back onto the line past the obstacle; the step counts against the search either way.
            const Vector2 corner = last + main - second;
            if (!Blocked(corner)) tryAdd(last, corner);
            ++failed;
            continue;
        }
        const Vector2 next = last + main;
        if (!Blocked(next)) {
            if (!AddPathNode(list, next)) {
                std::swap(main, second);
                held = false;
                ++failed;
                continue;
            }
            added(last, next);
            // The third straight step in a row picks the axes afresh; an earlier one only takes
            // back a held swap.
            if (run >= 2) {
                if (!held) recompute(last);
            } else if (held) {
                std::swap(main, second);
            }
            held = false;
            ++run;
            continue;
        }
        run = 0;
        if (!Blocked(last + second)) {
            // Goes round a single blocked cell: at (4,4) with main (1,0) and second (0,1), if
            // (5,4) is blocked, (5,5) is added and the next pass tries (6,4).
            if (!Blocked(last + main + second)) {
                if (tryAdd(last, last + main + second)) afterDiagonal = true;
                else ++failed;
            } else if (!Blocked(last + main - second)) {
                if (!tryAdd(last, last + main - second)) {
                    std::swap(main, second);
                    held = true;
                    ++failed;
                }
            } else if (!tryAdd(last, last + second)) {
                // The side step would have led back to the previous cell, so the other side
                // becomes the preferred one.
                second = -second;
                ++secondaryFailures;
                ++failed;
            }
            continue;
        }
        // Ahead and the preferred side are both blocked. The rest is tried in order: the diagonal
        // between them, the other side, then backwards.
        if (!Blocked(last + main + second)) {
            if (!tryAdd(last, last + main + second)) ++failed;
        } else if (!Blocked(last - second)) {
            if (!tryAdd(last, last - second)) {
                std::swap(main, second);
                ++reverseFailures;
                addedSinceReverse = 0;
                ++failed;
            }
        } else if (!Blocked(last - main)) {
            if (!tryAdd(last, last - main)) ++failed;
        } else {
            engine::Log::Info("{}: all four directions are blocked", gameObject()->name());
            ++failed;
        }
    }
    engine::Log::Warning("{} 寻路失败", gameObject()->name());
    // The list keeps the cells found before a limit was hit, so only the result tells a partial
    // route from a complete one.
    return false;
}
