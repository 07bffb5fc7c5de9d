#pragma once
// Holds the game camera and the current state's operation handler, and answers
// where a ray or a screen point meets the ground (the plane y = 0).
#include "scene/camera/GameCamera.h"
#include "scene/input/OperationMgr.h"

#include "engine/physics/Ray.h"

#include <memory>
#include <string>

class LogicSceneMgr {
public:
    static inline const std::string BattlePoolName = "BattleObject";

    LogicSceneMgr() = default;
    ~LogicSceneMgr();

    // Creates the game camera with the airport (1) and world-map (2) behaviours.
    void Start();
    // The current operation handler's step.
    void Update();
    // The game camera's late step: the active behaviour moves the camera.
    void LateUpdate();
    // Releases the current handler (also when it is the one given) and installs the new one (null clears).
    void SetOpMgr(std::unique_ptr<OperationMgr> newOpMgr);
    OperationMgr* GetOpMgr() const { return opMgr.get(); }
    GameCamera* Camera() const { return cam.get(); }
    void ShutDown();
    // Called after every scene load; it changes nothing.
    void Clear() {}

    // The ground point on the ray's line (behind its origin when it points away);
    // a ray parallel to the ground gives its origin.
    static engine::Vector3 GetTerrainInsect(const engine::Ray& ray);
    // The ground point under a screen position, through the game camera.
    engine::Vector3 GetTerrainInsect(engine::Vector2 pos) const;

    std::unique_ptr<GameCamera> cam;

private:
    std::unique_ptr<OperationMgr> opMgr;
};
