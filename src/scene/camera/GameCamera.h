#pragma once
// The one object through which the game drives its scene camera: the bound
// engine camera, a second camera that follows its zoom, and the registered
// behaviours with the active one.
#include "scene/camera/CameraAI.h"

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"

#include <map>
#include <memory>

class GameCamera {
public:
    static constexpr int32_t CLIP_NONE = 0, CLIP_LEFT = 1, CLIP_RIGHT = 2, CLIP_TOP = 4, CLIP_BOTTOM = 8, CLIP_FAR = 16,
                             CLIP_NEAR = 32;

    // False when the id is taken (the first stays) or the behaviour is null.
    bool RegisterAI(std::unique_ptr<CameraAI> ai);
    void UnRegisterAI(int32_t id);
    CameraAI* GetCameraAI(int32_t id) const;
    void ActiveCameraAI(int32_t id, const CameraAIParam& param);
    void UpdateCameraAI(int32_t id, const CameraAIParam& param);
    CameraAI* cameraAI = nullptr;  // the active behaviour; writing it calls neither Active nor DeActive

    void LateUpdate();
    void Release();

    engine::Camera* camera() const { return camera_.Get(); }
    void SetCamera(engine::Camera* c) {
        if (camera_.Get() != c) camera_ = c;
    }
    engine::Camera* attachedUICamera() const { return attachedUICamera_.Get(); }
    void SetAttachedUICamera(engine::Camera* c) { attachedUICamera_ = c; }

    bool Active() const;
    void SetActive(bool on);
    float Aspect() const;
    float Fov() const;
    void SetFov(float v);
    float Near() const;
    void SetNear(float v);
    float Far() const;
    void SetFar(float v);
    bool Orthographic() const;
    void SetOrthographic(bool v);
    float OrthographicSize() const;
    // Also the attached camera's, so the UI camera keeps the scene's zoom.
    void SetOrthographicSize(float v);
    engine::Rect Viewport() const;
    void SetViewport(const engine::Rect& r);
    engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& p);
    engine::Vector3 EulerAngles() const;
    void SetEulerAngles(const engine::Vector3& e);
    engine::Quaternion Rotation() const;
    void SetRotation(const engine::Quaternion& q);
    engine::Matrix4x4 ProjectionMatrix() const;
    engine::Matrix4x4 WorldToCameraMatrix() const;
    engine::Matrix4x4 CameraToWorldMatrix() const;
    const engine::Vector3& Target() const { return target; }
    const engine::Vector3& Up() const { return up; }
    void LookAt(const engine::Vector3& pos, const engine::Vector3& upDir);

    engine::Ray ScreenPointToRay(const engine::Vector3& point) const;
    engine::Ray ViewportPointToRay(const engine::Vector3& point) const;
    engine::Vector3 ScreenToViewportPoint(const engine::Vector3& p) const;
    engine::Vector3 ViewportToScreenPoint(const engine::Vector3& p) const;
    engine::Vector3 ScreenToWorldPoint(const engine::Vector3& p) const;
    engine::Vector3 ViewportToWorldPoint(const engine::Vector3& p) const;
    engine::Vector3 WorldToScreenPoint(const engine::Vector3& p) const;
    engine::Vector3 WorldToViewportPoint(const engine::Vector3& p) const;

    int32_t ClipWorldPos(const engine::Vector3& pos) const;
    bool IsAABBVisible(const engine::Bounds& aabb) const;
    static engine::Camera* CreateDefCamera();

    const std::map<int32_t, std::unique_ptr<CameraAI>>& camAIMap() const { return camAIMap_; }

private:
    std::map<int32_t, std::unique_ptr<CameraAI>> camAIMap_;
    engine::Handle<engine::Camera> camera_;
    engine::Handle<engine::Camera> attachedUICamera_;
    engine::Vector3 target{0.0f};
    engine::Vector3 up{0.0f, 1.0f, 0.0f};
};
