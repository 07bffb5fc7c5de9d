#pragma once
// The battle state's touch handler: finds what a press hits and drags a dish
// along the ground. Nothing enters the battle state in play.
#include "scene/input/OperationMgr.h"

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class DraggableObj;

class BattleOperationMgr : public OperationMgr {
public:
    using OperationMgr::OperationMgr;
    void CaptureInputAction(InputAction& action) override;
    bool FindObjectClickedAt(engine::Vector2 screenPos);
    void UpdateDraggingDishPos(engine::Vector2 screenPos);
    void DropObjectOn(engine::Vector2) {}
    void ClearDishDragging(bool bResetPos, bool bHide);
    engine::Vector2 PressHitPosition() const { return engine::Vector2(pressHitPos.x, pressHitPos.y); }

    engine::Vector2 CurrentClickPos{0.0f};
    engine::Vector2 OldClickPos{0.0f};
    engine::Vector3 startClickPos{0.0f};
    engine::Vector3 pressHitPos{0.0f};
    int32_t lastInputActionID = 0;
    engine::Handle<DraggableObj> objDragging;
    bool bDragFinished = true;
};
