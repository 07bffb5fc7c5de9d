#pragma once
// Holds the game camera and the current state's operation handler.
#include "scene/CamAIParam.h"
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

    // The game camera: the active behaviour (0 none, 1 airport, 2 world map) with its
    // parameters, and where its automatic move goes. The behaviours' own motion comes
    // with the camera; the states only choose and configure them.
    void ActivateCamBehaviour(int behaviour, const CamAIParam& param) {
        activeCamBehaviour = behaviour;
        camParams[behaviour == 2 ? 1 : 0] = param;
    }
    int ActiveCamBehaviour() const { return activeCamBehaviour; }
    const CamAIParam& CamParam(int behaviour) const { return camParams[behaviour == 2 ? 1 : 0]; }
    void AutoMoveCam2NewPos(const engine::Vector3& pos) { camTarget = pos; }
    engine::Vector3 camTarget{0.0f};
    int rotateFlag = 0;
    // Called after every scene load; it changes nothing.
    void Clear() {}

private:
    std::unique_ptr<OperationMgr> opMgr;
    int activeCamBehaviour = 0;
    CamAIParam camParams[2];
};
