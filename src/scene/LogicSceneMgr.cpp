/*
 * Owns the game camera and the operation handler, passes them their frame steps and projects rays
 * onto the ground plane.
 */
#include "scene/LogicSceneMgr.h"

#include "scene/camera/CameraAIID.h"
#include "scene/camera/MapCamAI.h"
#include "scene/camera/NormalCamAI.h"

#include <cmath>

LogicSceneMgr::~LogicSceneMgr() { ShutDown(); }

void LogicSceneMgr::Start() {
    if (cam) return;
    cam = std::make_unique<GameCamera>();
    cam->RegisterAI(std::make_unique<NormalCamAI>(CameraAIID::CA_Normal, cam.get()));
    cam->RegisterAI(std::make_unique<MapCamAI>(CameraAIID::CA_MAP, cam.get()));
}

void LogicSceneMgr::Update() {
    if (opMgr) opMgr->Update();
}

void LogicSceneMgr::LateUpdate() {
    if (cam) cam->LateUpdate();
}

void LogicSceneMgr::SetOpMgr(std::unique_ptr<OperationMgr> newOpMgr) {
    if (opMgr) opMgr->Release();
    opMgr = std::move(newOpMgr);
}

void LogicSceneMgr::ShutDown() {
    // The handler is released while the camera still exists. Both pointers end empty, so the
    // destructor can call this again.
    SetOpMgr(nullptr);
    if (cam) cam->Release();
    cam.reset();
}

engine::Vector3 LogicSceneMgr::GetTerrainInsect(const engine::Ray& ray) {
    if (std::fabs(ray.direction.y) < 1e-12f) return ray.origin;
    // Solves origin.y + t * direction.y = 0: height 10 and direction.y -0.5 give t = 20.
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
}

engine::Vector3 LogicSceneMgr::GetTerrainInsect(engine::Vector2 pos) const {
    if (!cam) return engine::Vector3(0.0f);
    return GetTerrainInsect(cam->ScreenPointToRay(engine::Vector3(pos.x, pos.y, 0.0f)));
}
