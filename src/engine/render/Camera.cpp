/*
 * Converts points between world, viewport and screen, builds rays and matrices, and lists the
 * usable cameras. The viewport is the middle step: world to screen and back are each two
 * conversions chained through it, and ScreenPointToRay goes the same way. ScreenRect supplies the
 * rectangle for the screen conversions and for aspect, so picking and projection follow the same
 * area. Cameras enter the current registry when constructed, and allCameras and main read them
 * from there.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {
float TanHalfFov(float fov) { return std::tan(fov * 0.5f * 3.14159265358979f / 180.0f); }
}  // namespace

// Listed with the engine current when made; one made with no engine is listed nowhere.
Camera::Camera() {
    if (SceneRegistry* r = SceneRegistry::Current()) r->cameras.push_back(this);
}
Camera::~Camera() {
    if (SceneRegistry* r = SceneRegistry::Current()) std::erase(r->cameras, this);
}

Rect Camera::ScreenRect() const {
    if (pixelRect.width > 0.0f && pixelRect.height > 0.0f) return pixelRect;
    // One screen for the scene and the widgets, so a tap lands where both expect it.
    const Vector2 s = UIRoot::ScreenSize();
    return Rect{0.0f, 0.0f, s.x, s.y};
}

float Camera::aspect() const {
    const Rect r = ScreenRect();
    // A rectangle with no height gives 1 instead of dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // Only rotation and position are undone, not the object's scale, so local.z is a distance in
    // world units.
    const Vector3 local = glm::inverse(t->rotation()) * (world - t->position());
    if (orthographic) {
        const float h = orthographicSize * 2.0f;
        const float w = h * aspect();
        // With orthographicSize 5 the view is 10 high, so a point 2.5 above the axis lands at
        // 0.75.
        return Vector3(w > 0.0f ? local.x / w + 0.5f : 0.5f, h > 0.0f ? local.y / h + 0.5f : 0.5f, local.z);
    }
    const float th = TanHalfFov(fieldOfView);
    // A point level with the camera has no projection; it gets the viewport's middle at depth 0
    // rather than a division by nearly zero.
    if (std::fabs(local.z) < 1e-12f) return Vector3(0.5f, 0.5f, 0.0f);
    // At 60 degrees and depth 10 the half height is about 5.77, so local.y 5.77 gives 1. Behind
    // the camera x and y come out mirrored, so check that z is positive before using them.
    return Vector3(local.x / (local.z * th * aspect()) * 0.5f + 0.5f, local.y / (local.z * th) * 0.5f + 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = transform();
    const Vector3 right = t->rotation() * Vector3(1, 0, 0), up = t->rotation() * Vector3(0, 1, 0);
    const Vector3 fwd = t->forward();
    if (orthographic) {
        const float h = orthographicSize * 2.0f;
        return t->position() + right * ((v.x - 0.5f) * h * aspect()) + up * ((v.y - 0.5f) * h) + fwd * v.z;
    }
    const float th = TanHalfFov(fieldOfView);
    // The offsets grow with depth, undoing the division in WorldToViewportPoint; at v.z 0 every
    // viewport point collapses to the camera's position.
    return t->position() +
        (fwd + right * ((v.x - 0.5f) * 2.0f * th * aspect()) + up * ((v.y - 0.5f) * 2.0f * th)) * v.z;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = ScreenRect();
    return Vector3(r.width > 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = ScreenRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Transform* t = transform();
    const Vector3 fwd = t->forward();
    // Orthographic rays are parallel: the viewport point moves the start, not the direction.
    if (orthographic) return Ray(ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane)), fwd);
    const Vector3 through = ViewportToWorldPoint(Vector3(v.x, v.y, 1.0f)) - t->position();
    const Vector3 dir = glm::normalize(through);
    // Dividing by the cosine to the forward axis puts the start on the flat near plane: 60 degrees
    // off axis, 0.3 becomes 0.6 along the ray. Hit distances therefore count from that plane, not
    // from the camera.
    return Ray(t->position() + dir * (nearClipPlane / std::max(glm::dot(dir, fwd), 1e-6f)), dir);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is already half the height, so it is not doubled here as it is in the
        // viewport conversions.
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoRH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveRH_NO(fieldOfView * 3.14159265358979f / 180.0f, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The z flip is applied after the move into local space: the object looks along +z, while the
    // right-handed projections above expect the view along -z.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * transform()->worldToLocalMatrix();
}

Matrix4x4 Camera::cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    SceneRegistry* r = SceneRegistry::Current();
    if (!r) return out;
    for (Camera* c : r->cameras)
        if (c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy()) out.push_back(c);
    // The stable sort keeps cameras of equal depth in registry order, which also settles which one
    // main picks.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    // The list holds only enabled cameras with an active object, so the tag can be read without a
    // null check and a disabled camera is never main.
    for (Camera* c : allCameras())
        if (c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

void Camera::ReadProps(const PropertyBag& p) {
    orthographic = p.GetBool("orthographic", orthographic);
    orthographicSize = p.GetFloat("orthographicSize", orthographicSize);
    fieldOfView = p.GetFloat("fieldOfView", fieldOfView);
    nearClipPlane = p.GetFloat("near", nearClipPlane);
    farClipPlane = p.GetFloat("far", farClipPlane);
    depth = p.GetFloat("depth", depth);
    cullingMask = p.GetInt("cullingMask", cullingMask);
}

}  // namespace engine
