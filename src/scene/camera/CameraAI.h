#pragma once
// A camera behaviour: owns all motion of the game camera while it is active.
#include "scene/camera/CameraAIParam.h"

#include <cstdint>

class GameCamera;

class CameraAI {
public:
    CameraAI(int32_t id, GameCamera* gameCamera) : cam(gameCamera), id(id) {}
    virtual ~CameraAI() = default;
    virtual void Active(const CameraAIParam& param) {}
    virtual void DeActive() {}
    virtual void LateUpdate() {}
    virtual void Release() {}
    GameCamera* Camera() const { return cam; }
    int32_t ID() const { return id; }

    GameCamera* cam;
    int32_t id;
};
