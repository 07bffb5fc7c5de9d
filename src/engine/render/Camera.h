#pragma once
// A camera: the view the window draws of the scene, and the conversions the
// game needs between screen pixels (bottom-left origin, y up), the viewport
// (0 to 1 across the camera's rectangle) and the world. Perspective or
// orthographic; the camera looks along its object's forward (+z).
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/physics/Ray.h"

#include <string>
#include <vector>

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int32_t cullingMask = -1;
    // Depth-texture modes asked of this camera (bit 1: depth), and the size of the texture it
    // renders into (0: the screen); a replacement shader it renders with once, then clears.
    int32_t depthTextureMode = 0;
    int32_t targetTextureWidth = 0;
    int32_t targetTextureHeight = 0;
    std::string replacementShader;
    // The camera's rectangle on screen in pixels; empty means the whole screen.
    Rect pixelRect{0.0f, 0.0f, 0.0f, 0.0f};

    // Width over height of the camera's rectangle.
    float aspect() const;
    Rect ScreenRect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;  // z: distance in front
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;  // z: distance in front
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray through a point, starting on the near plane.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    Matrix4x4 projectionMatrix() const;
    // Camera space looks down -z, as renderers expect.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    // The enabled cameras on active objects, lowest depth first; main is the
    // first tagged "MainCamera".
    static std::vector<Camera*> allCameras();
    static Camera* main();

    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
