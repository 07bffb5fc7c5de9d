/*
 * Wraps the bound engine camera for the rest of the game and runs one of the registered camera
 * behaviours on it. The map owns the behaviours, while cameraAI is a plain pointer into that map,
 * so code that removes an entry must clear the pointer too. A behaviour is registered, then
 * activated by id, and LateUpdate steps it while the camera is enabled. Without a camera, setters
 * change nothing on it, getters give neutral values and point conversions return their input.
 */
#include "scene/camera/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <array>

bool GameCamera::RegisterAI(std::unique_ptr<CameraAI> ai) {
    if (!ai) return false;
    // The id is copied out first, because the pointer is moved into the map below.
    const int32_t id = ai->id;
    if (camAIMap_.count(id)) {
        engine::Log::Error("duplicate cam ai: {}", id);
        return false;
    }
    camAIMap_.emplace(id, std::move(ai));
    return true;
}

void GameCamera::UnRegisterAI(int32_t id) {
    auto it = camAIMap_.find(id);
    if (it == camAIMap_.end()) return;
    // The map owns the behaviour, so an active pointer left in place would dangle after the erase.
    // DeActive is not called on this path.
    if (cameraAI == it->second.get()) cameraAI = nullptr;
    camAIMap_.erase(it);
}

CameraAI* GameCamera::GetCameraAI(int32_t id) const {
    auto it = camAIMap_.find(id);
    if (it != camAIMap_.end()) return it->second.get();
    engine::Log::Info("unknown cam ai: {}", id);
    return nullptr;
}

// An unknown id leaves the current behaviour running. Activating the behaviour that is already
// active takes it through DeActive and then Active again.
void GameCamera::ActiveCameraAI(int32_t id, const CameraAIParam& param) {
    CameraAI* ai = GetCameraAI(id);
    if (!ai) return;
    if (cameraAI) cameraAI->DeActive();
    // Set before Active runs, so the behaviour already counts as the active one while it applies
    // its parameters.
    cameraAI = ai;
    ai->Active(param);
}

// Hands new parameters to a running behaviour without DeActive. A behaviour that is registered but
// not active ignores them.
void GameCamera::UpdateCameraAI(int32_t id, const CameraAIParam& param) {
    CameraAI* ai = GetCameraAI(id);
    if (ai && ai == cameraAI) ai->Active(param);
}

void GameCamera::LateUpdate() {
    engine::Camera* c = camera();
    if (!c || !c->enabled() || !cameraAI) return;
    cameraAI->LateUpdate();
}

void GameCamera::Release() {
    // The behaviours are released while the camera is still bound, so their Release can still
    // reach it. The map is cleared afterwards, which destroys them.
    for (auto& [id, ai] : camAIMap_) ai->Release();
    // The active reference is kept as the owner leaves it; nothing steps it without a camera.
    cameraAI = nullptr;
    camAIMap_.clear();
    camera_ = nullptr;
}

bool GameCamera::Active() const { return camera() && camera()->enabled(); }
void GameCamera::SetActive(bool on) {
    if (camera()) camera()->SetEnabled(on);
}
// The fallback is 1 rather than 0, so a caller may divide by the result.
float GameCamera::Aspect() const { return camera() ? camera()->aspect() : 1.0f; }
float GameCamera::Fov() const { return camera() ? camera()->fieldOfView : 0.0f; }
void GameCamera::SetFov(float v) {
    if (camera()) camera()->fieldOfView = v;
}
float GameCamera::Near() const { return camera() ? camera()->nearClipPlane : 0.0f; }
void GameCamera::SetNear(float v) {
    if (camera()) camera()->nearClipPlane = v;
}
float GameCamera::Far() const { return camera() ? camera()->farClipPlane : 0.0f; }
void GameCamera::SetFar(float v) {
    if (camera()) camera()->farClipPlane = v;
}
bool GameCamera::Orthographic() const { return camera() && camera()->orthographic; }
void GameCamera::SetOrthographic(bool v) {
    if (camera()) camera()->orthographic = v;
}
float GameCamera::OrthographicSize() const { return camera() ? camera()->orthographicSize : 0.0f; }
void GameCamera::SetOrthographicSize(float v) {
    if (camera()) camera()->orthographicSize = v;
    if (attachedUICamera()) attachedUICamera()->orthographicSize = v;
}
engine::Rect GameCamera::Viewport() const { return camera() ? camera()->ScreenRect() : engine::Rect{}; }
void GameCamera::SetViewport(const engine::Rect& r) {
    if (camera()) camera()->pixelRect = r;
}
engine::Vector3 GameCamera::Position() const {
    return camera() ? camera()->transform()->position() : engine::Vector3(0.0f);
}
void GameCamera::SetPosition(const engine::Vector3& p) {
    if (camera()) camera()->transform()->SetPosition(p);
}
engine::Vector3 GameCamera::EulerAngles() const {
    return camera() ? camera()->transform()->eulerAngles() : engine::Vector3(0.0f);
}
void GameCamera::SetEulerAngles(const engine::Vector3& e) {
    if (camera()) camera()->transform()->SetEulerAngles(e);
}
engine::Quaternion GameCamera::Rotation() const {
    return camera() ? camera()->transform()->rotation() : engine::Rotation::Identity();
}
void GameCamera::SetRotation(const engine::Quaternion& q) {
    if (camera()) camera()->transform()->SetRotation(q);
}
engine::Matrix4x4 GameCamera::ProjectionMatrix() const {
    return camera() ? camera()->projectionMatrix() : engine::Matrix4x4(1.0f);
}
engine::Matrix4x4 GameCamera::WorldToCameraMatrix() const {
    return camera() ? camera()->worldToCameraMatrix() : engine::Matrix4x4(1.0f);
}
engine::Matrix4x4 GameCamera::CameraToWorldMatrix() const {
    return camera() ? camera()->cameraToWorldMatrix() : engine::Matrix4x4(1.0f);
}

// The target and up vector are remembered even without a camera. They record the last LookAt call;
// SetPosition and SetRotation do not update them.
void GameCamera::LookAt(const engine::Vector3& pos, const engine::Vector3& upDir) {
    target = pos;
    up = upDir;
    if (camera()) camera()->transform()->LookAt(pos, upDir);
}

engine::Ray GameCamera::ScreenPointToRay(const engine::Vector3& p) const {
    return camera() ? camera()->ScreenPointToRay(p) : engine::Ray();
}
engine::Ray GameCamera::ViewportPointToRay(const engine::Vector3& p) const {
    return camera() ? camera()->ViewportPointToRay(p) : engine::Ray();
}
engine::Vector3 GameCamera::ScreenToViewportPoint(const engine::Vector3& p) const {
    return camera() ? camera()->ScreenToViewportPoint(p) : p;
}
engine::Vector3 GameCamera::ViewportToScreenPoint(const engine::Vector3& p) const {
    return camera() ? camera()->ViewportToScreenPoint(p) : p;
}
engine::Vector3 GameCamera::ScreenToWorldPoint(const engine::Vector3& p) const {
    return camera() ? camera()->ScreenToWorldPoint(p) : p;
}
engine::Vector3 GameCamera::ViewportToWorldPoint(const engine::Vector3& p) const {
    return camera() ? camera()->ViewportToWorldPoint(p) : p;
}
engine::Vector3 GameCamera::WorldToScreenPoint(const engine::Vector3& p) const {
    return camera() ? camera()->WorldToScreenPoint(p) : p;
}
engine::Vector3 GameCamera::WorldToViewportPoint(const engine::Vector3& p) const {
    return camera() ? camera()->WorldToViewportPoint(p) : p;
}

// Builds a bit mask of the view sides the point lies beyond. A viewport point of (1.2, -0.1)
// between the near and far planes gives CLIP_RIGHT | CLIP_BOTTOM, 2 + 8 = 10. A point exactly on
// an edge counts as inside, and 0 means inside on all axes.
int32_t GameCamera::ClipWorldPos(const engine::Vector3& pos) const {
    const engine::Vector3 v = WorldToViewportPoint(pos);
    int32_t code = CLIP_NONE;
    if (v.x < 0.0f) code |= CLIP_LEFT;
    else if (v.x > 1.0f) code |= CLIP_RIGHT;
    if (v.y < 0.0f) code |= CLIP_BOTTOM;
    else if (v.y > 1.0f) code |= CLIP_TOP;
    if (v.z < Near()) code |= CLIP_NEAR;
    else if (v.z > Far()) code |= CLIP_FAR;
    return code;
}

bool GameCamera::IsAABBVisible(const engine::Bounds& aabb) const {
    const engine::Vector3 s = aabb.size();
    // A box that is flat along any axis, an empty one included, counts as not visible.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;
    const engine::Vector3 lo = aabb.min(), hi = aabb.max();
    const std::array<engine::Vector3, 8> corners{{{lo.x, lo.y, lo.z},
                                                  {lo.x, lo.y, hi.z},
                                                  {lo.x, hi.y, hi.z},
                                                  {lo.x, hi.y, lo.z},
                                                  {hi.x, hi.y, lo.z},
                                                  {hi.x, hi.y, hi.z},
                                                  {hi.x, lo.y, hi.z},
                                                  {hi.x, lo.y, lo.z}}};
    // A bit survives the AND only if all eight corners lie beyond that same side. Corners with
    // codes 1 and 2 leave 0, so a box wider than the view is visible; codes 9 and 1 leave 1. The
    // test is conservative: a box past a corner of the view, with codes 1 and 8, also passes.
    int32_t all = ClipWorldPos(corners[0]);
    if (all == 0) return true;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        all &= ClipWorldPos(corners[i]);
        if (all == 0) return true;
    }
    return false;
}

// Makes a camera that survives scene loads. It is not bound here: the caller must pass it to
// SetCamera.
engine::Camera* GameCamera::CreateDefCamera() {
    engine::GameObject* go = engine::GameObject::Create("default_camera");
    auto* c = go->AddComponent<engine::Camera>();
    c->farClipPlane = 1024.0f;
    go->SetTag("MainCamera");
    engine::GameObject::DontDestroyOnLoad(go);
    return c;
}
