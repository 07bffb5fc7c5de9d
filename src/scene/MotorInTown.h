#pragma once
// A walker of the town grid: a target, the destination cell and the planned cells
// still to visit. GroundMotorInTown plans and walks; this base keeps the target and
// the search that both use.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <vector>

class MovingChar;
class WaypointManager;

enum class PathCalcPrecision { PCP_Low = 0, PCP_Mean = 1, PCP_High = 2, PCP_Infinite = 3 };
enum class PathNodesMaxTimes { PNMT_Low = 0, PNMT_Mean = 1, PNMT_High = 2, PNMT_Infinite = 3 };

class MotorInTown : public engine::Component {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    Vector3 moveDir{0.0f};
    Vector3 moveTarget{0.0f};
    Vector3 facingDir{0.0f};
    engine::Handle<engine::GameObject> o_Target;
    Vector2 DestGrid{0.0f};
    Vector2 CurGrid{0.0f};
    bool bArrived = false;
    bool bJustStarted = false;
    Vector3 lastMoveDirWhileJustStarted{0.0f};
    bool bEnterLastGrid = false;
    bool bOnTower = false;
    float StartX = 904.0f;
    float StartY = 904.0f;
    float gridSize = 2.0f;
    float maxLoopCount = 180.0f;
    float MaxTimeOfPathCountAndDistance = 8.0f;
    std::vector<Vector2> path;
    std::vector<Vector2> path1, path2, path3, path4, path5, path6, path7, path8;
    engine::Handle<WaypointManager> wpManager;
    engine::Handle<MovingChar> ownerUnit;
    bool bIgnoreObstacleWall = false;
    bool bPathOptimized = false;
    bool bPathCalculated = false;
    float movingSpeed = 1.0f;
    float movingSnappyness = 50.0f;
    float turningSmoothing = 0.3f;

    void Awake() override;
    void Start() override { OnStart(); }

    virtual void OnStart();
    virtual Vector2 GetNearestGridOfTarget(Vector2 grid) const;
    virtual Vector2 GetRandomBlockingGridOfTargetBuilding(engine::GameObject*) const { return Vector2(0.0f); }
    virtual Vector2 FindMoveDest(engine::GameObject* building, Vector2 pos) const;
    virtual bool SetMoveTarget(Vector2 pos, engine::GameObject* target);
    virtual bool SetMoveTarget(engine::GameObject* target);
    virtual void CalculatePath();
    virtual void UpdateDirectionForUnitOnTower(engine::GameObject*) {}
    virtual void MoveTo(const Vector3&) {}
    virtual void MoveTo(const std::vector<Vector3>&) {}
    virtual void ForceStop();
    bool SetMoveTarget(Vector2 grid);

    void SetPathCalcPrecision(PathCalcPrecision p);
    void SetMaxTimeOfPathCountAndDistance(PathNodesMaxTimes p);
    bool HasArrived() const { return bArrived; }
    bool IsPathReady() const { return !path.empty(); }
    int32_t GetPathCount() const { return static_cast<int32_t>(path.size()); }
    bool IsObstacleIgnored() const { return bIgnoreObstacleWall; }
    void IgnoreObstacles(bool b) { bIgnoreObstacleWall = b; }
    void PauseMove() {}
    void RecoverMove() {}
    // Development lines of the plan; only a development view shows them.
    void DrawPath() const {}
    void DrawOptPath() const {}
    void DrawOldPath() const {}
    void DrawDest() const {}

    Vector2 ConvertToGrid(const Vector3& world) const;
    static bool AddPathNode(std::vector<Vector2>& list, Vector2 node);
    // The two axes of the search from `cell`: `main` the one to walk now.
    Vector2 GetMoveAxis(bool main, Vector2 cell, bool bPositiveX, bool bPositiveY) const;
    // The axis-by-axis search into `list`; false when it gave up.
    bool CalPath(std::vector<Vector2>& list, bool bPositiveX, bool bPositiveY);

protected:
    bool Blocked(Vector2 cell) const;
    WaypointManager* Grid() const { return wpManager.Get(); }
};
