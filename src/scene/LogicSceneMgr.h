#pragma once
// Holds the game camera and the current state's operation handler.
#include "scene/input/OperationMgr.h"

#include <memory>

class LogicSceneMgr {
public:
    LogicSceneMgr() = default;
    ~LogicSceneMgr();

    // Creates the game camera with the airport (1) and world-map (2) behaviours.
    void Start() {}
    // The current operation handler's step.
    void Update();
    // The active camera behaviour.
    void LateUpdate() {}
    // Releases the current handler and installs the new one (null clears).
    void SetOpMgr(std::unique_ptr<OperationMgr> newOpMgr);
    OperationMgr* GetOpMgr() const { return opMgr.get(); }
    void ShutDown();
    // Called after every scene load; it changes nothing.
    void Clear() {}

private:
    std::unique_ptr<OperationMgr> opMgr;
};
