#pragma once
// The airport's touch handler: a one-finger drag pans, two fingers pinch, a tap
// on a facility passes to that facility; a drag's end stops following a passenger.
#include "scene/input/OperationMgr.h"
#include "scene/input/TwistTracker.h"

class LogicObj;

class BuildOperationMgr : public OperationMgr {
public:
    using OperationMgr::OperationMgr;
    void CaptureInputAction(InputAction& action) override;
    // Taps the facility under the point; false when the ray meets none.
    bool FindObjectClickedAt(engine::Vector2 screenPos);
    LogicObj* CurSelectedObj() const { return curSelectedObj; }
    bool ClickMonster(engine::Vector2) { return false; }
    bool SelectArena(engine::Vector2) { return false; }
    bool SelectBuilding(engine::Vector2) { return false; }
    bool SelectBuilding(LogicObj*) { return true; }
    bool SelectTerrain(engine::Vector2) { return false; }
    void ExecuteMoveBuilding() {}

    static constexpr float PlacingSoundMinDuration = 0.1f;
    bool allGroundsShowing = false;
    bool BeginMoveBuilding = true;
    engine::Vector2 CurrentClickPos{0.0f};
    TwistTracker twist;
    LogicObj* curSelectedObj = nullptr;
    float lastPlacingSoundPlayTime = 0.0f;
    engine::Vector2 OldClickPos{0.0f};
    LogicObj* PressSelectObj = nullptr;
    int32_t lastInputActionID = 0;
};
