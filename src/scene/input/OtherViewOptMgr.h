#pragma once
// A pan-and-pinch handler without screen checks; nothing creates it in play.
#include "scene/input/OperationMgr.h"

class OtherViewOptMgr : public OperationMgr {
public:
    using OperationMgr::OperationMgr;
    void CaptureInputAction(InputAction& action) override;
    void ExecuteSelect() {}

    engine::Vector2 camMoveSpeed{0.0f};
    engine::Vector2 CurrentClickPos{0.0f};
    engine::Vector2 CurrentRotate{0.0f};
    engine::Vector2 OldClickPos{0.0f};
    engine::Vector2 OldRotate{0.0f};
};
