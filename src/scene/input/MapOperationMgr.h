#pragma once
// The world map's touch handler: pan and pinch only (the city markers take their own taps).
#include "scene/input/OperationMgr.h"
#include "scene/input/TwistTracker.h"

class LogicObj;

class MapOperationMgr : public OperationMgr {
public:
    using OperationMgr::OperationMgr;
    void CaptureInputAction(InputAction& action) override;

    LogicObj* curSelectedObj = nullptr;
    TwistTracker twist;
    engine::Vector2 CurrentClickPos{0.0f};
    engine::Vector2 OldClickPos{0.0f};
};
