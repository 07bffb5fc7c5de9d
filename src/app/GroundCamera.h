#pragma once
// The airport's and the world map's states take over their scene's camera alike: the game
// camera drives it under a ground behaviour that starts where the camera stands.
#include "app/App.h"
#include "app/Game.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

// How far a ground behaviour lets the player zoom.
struct GroundCameraZoom {
    float minSize, middleSize, maxSize;
};

// Binds the camera of `camGo` (and `uiCamera`, which follows its zoom, when given) to the game
// camera and makes behaviour `aiId`, an `AI` taking a `Param`, the active one, from the camera's
// own place and clip planes; returns that behaviour. Nothing happens without the object or a
// game camera (nullptr then).
template <class AI, class Param>
AI* StartGroundCamera(engine::GameObject* camGo, int32_t aiId, GroundCameraZoom zoom,
                      engine::Camera* uiCamera = nullptr) {
    Game* game = App::Game();
    if (!camGo || !game || !game->LogicSceneMgr() || !game->LogicSceneMgr()->Camera()) return nullptr;
    GameCamera& gc = *game->LogicSceneMgr()->Camera();
    auto* engineCam = camGo->GetComponent<engine::Camera>();
    gc.SetCamera(engineCam);
    if (uiCamera) gc.SetAttachedUICamera(uiCamera);
    Param p;
    p.positon = camGo->transform()->localPosition();
    p.rotation = camGo->transform()->localRotation();
    if (engineCam) {
        p.near = engineCam->nearClipPlane;
        p.far = engineCam->farClipPlane;
    }
    p.minSize = zoom.minSize;
    p.middleSize = zoom.middleSize;
    p.maxSize = zoom.maxSize;
    p.moveSpeed = 3;
    p.AutoMoveSpeed = 30;
    p.movingIn = false;
    gc.ActiveCameraAI(aiId, p);
    gc.UpdateCameraAI(aiId, p);
    auto* ai = dynamic_cast<AI*>(gc.cameraAI);
    if (ai) ai->rotateFlag = 1;
    return ai;
}
