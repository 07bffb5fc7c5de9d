/*
 * Moves the ground view camera, with one source of motion chosen per frame in LateUpdate: a
 * scripted glide or zoom first, then a flight away or in, then the surround states, and last
 * manual control. Input calls such as CamMove and CamLookScale only record a target, which
 * ManualUpdate approaches over the following frames. Active must run first, as it loads the
 * limits, speeds and view angle the steps rely on. The ground point the camera looks at is the
 * common reference for bounds, tilts and turns, and the permitted area is rescaled with the
 * camera's height.
 */
#include "scene/camera/GroundCamAI.h"

#include "scene/LogicSceneMgr.h"
#include "scene/camera/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

using engine::Vector2;
using engine::Vector3;

namespace {
float ConstrainValue(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
}  // namespace

GroundCamAI::GroundCamAI(int32_t id, GameCamera* cam, const Tuning& tuning)
    : CameraAI(id, cam),
      cameraBaseBound(tuning.cameraBaseBound),
      CameraMaxY(tuning.CameraMaxY),
      CameraMinY(tuning.CameraMinY),
      movingInDist(tuning.movingInDist),
      initCamBaseBound(tuning.initCamBaseBound),
      tuning_(tuning) {}

Vector3 GroundCamAI::Position() const { return cam->Position(); }
void GroundCamAI::SetPosition(const Vector3& p) { cam->SetPosition(p); }
Vector3 GroundCamAI::Forward() const {
    engine::Camera* c = cam->camera();
    return c ? c->transform()->forward() : Vector3(0, 0, 1);
}
float GroundCamAI::Size() const { return cam->OrthographicSize(); }
void GroundCamAI::SetSize(float s) { cam->SetOrthographicSize(s); }

// Runs on activation and again whenever GameCamera::UpdateCameraAI passes new parameters. A record
// of another type is refused before anything changes, so the behaviour goes on with its previous
// settings.
void GroundCamAI::Active(const CameraAIParam& param) {
    const CamAIParam* p = ReadParam(param);
    if (!p) {
        engine::Log::Error("cam ai {}: parameters of another behaviour", id);
        return;
    }
    cam->SetOrthographic(tuning_.orthographic);
    SetSize(p->middleSize);
    normalPosition = p->positon;
    SetPosition(p->positon);
    cam->SetRotation(p->rotation);
    cam->SetNear(p->near);
    cam->SetFar(p->far);
    moveSpeed = p->moveSpeed;
    scaleSpeed = p->scaleSpeed;
    maxSize = p->maxSize;
    middleSize = p->middleSize;
    minSize = p->minSize;
    moveAcceler = p->moveAcceler;
    AutoMoveSpeed = p->AutoMoveSpeed;
    movingAway = false;
    movingIn = p->movingIn;
    // Needs the rotation set above, since Forward reads it. With a movingInDist of -50 the camera
    // starts 50 units behind its normal position and flies forward from there.
    if (movingIn) SetPosition(p->positon + Forward() * movingInDist);
    CalculateTanLookDownAngle();
    // The lookup is repeated on later activations until the object is found, then kept.
    if (!selectionCamera) {
        if (engine::GameObject* sel = engine::GameObject::FindInScene("selectionCam")) {
            selectionCamera = sel;
            selectionCameraCam = sel->GetComponent<engine::Camera>();
            mainCam = engine::Camera::main();
        }
    }
}

void GroundCamAI::LateUpdate() {
    if (AutoMoveFlag) {
        if (bAutoZoom) AutoZoomCamUpdate();
        else AutoMoveCamUpdate();
    } else if (movingAway) {
        AutoMoveUpdate(true);
    } else if (movingIn) {
        AutoMoveUpdate(false);
    } else {
        switch (surroundState) {
            case SurroundState::NotSurrounding:
                // A false result ends the frame here, so the bounds are not rescaled either.
                if (!ManualUpdate()) return;
                break;
            case SurroundState::CustomLerp: CustomLerpUpdate(); break;
            case SurroundState::CustomRotate: CustomRotateUpdate(); break;
            case SurroundState::CrusadeSurround: CrusadeSurroundUpdate(); break;
            default: break;
        }
    }
    RescaleBound();
}

// Shrinks the area around its fixed centre as the camera rises and widens it as the camera sinks,
// with 230 as the neutral height. At 287.5, a is 0.25 and k is 0.5, so an initial x of 0 and width
// of 100 become 25 and 50. At 172.5, k is 1.5. The initial rectangle is the source, so rescaling
// does not accumulate.
void GroundCamAI::RescaleBound() {
    const float a = (Position().y - 230.0f) / 230.0f;
    const float s = a >= 0.0f ? 1.0f : -1.0f;
    const float k = 1.0f - s * std::sqrt(std::fabs(a));
    const engine::Rect& i = initCamBaseBound;
    cameraBaseBound.width = i.width * k;
    cameraBaseBound.height = i.height * k;
    cameraBaseBound.x = i.x + i.width / 2.0f - k * i.width / 2.0f;
    cameraBaseBound.y = i.y + i.height / 2.0f - k * i.height / 2.0f;
}

bool GroundCamAI::ManualUpdate() {
    const float dt = engine::Time::deltaTime;
    if (ChangeViewBegin) TiltStep();
    const int32_t touches = engine::Input::touchCount();
    // A second finger stops a drag at once, which also lets CamLookScale accept the pinch, as it
    // refuses while moving is set.
    if (touches >= 2 && moving) {
        moving = false;
        targetPos = Position();
    } else if (moving) {
        // While the view tilts, a pending drag waits and the rest of the manual step is skipped.
        if (ChangeViewBegin) return false;
        const Vector3 pos = Position();
        const float d = glm::length(targetPos - pos);
        // The speed follows the distance left, so the camera eases out: 2 units away at dt 0.02
        // gives speed 30 and a step of 0.6. The floor of 0.5 lets it finish.
        AutoMoveSpeed = std::max(15.0f * d, 0.5f);
        const float step = std::min(AutoMoveSpeed * dt, d);
        // Also catches a distance of 0, which would otherwise be the divisor below.
        if (step == d) {
            SetPosition(targetPos);
            moving = false;
        } else {
            SetPosition(pos + (targetPos - pos) / d * step);
        }
    }
    if (touches == 0) {
        const Vector3 L = GetCameraLookAt();
        const engine::Rect& b = cameraBaseBound;
        // Gives the speed that pulls the look-at point back inside: 2 units below the lower edge
        // gives 14 per second, and a tiny excess still gives 0.5. Inside the edges it is 0.
        auto spring = [](float v, float lo, float hi) {
            if (v < lo) return std::max(7.0f * (lo - v), 0.5f);
            if (v > hi) return std::min(7.0f * (hi - v), -0.5f);
            return 0.0f;
        };
        const float vx = spring(L.x, b.x, b.x + b.width), vz = spring(L.z, b.y, b.y + b.height);
        if (vx != 0.0f || vz != 0.0f) {
            SetPosition(Position() + Vector3(vx * dt, 0.0f, vz * dt));
            // The target follows the spring, so it does not keep a point from before the pull.
            targetPos = Position();
        }
        if (PinchBackFlag) {
            const float y = Position().y;
            if (y < CameraMinY) {
                const float e = CameraMinY - y;
                // A height error e corresponds to e * recosLookDownAngle along the slanted view
                // direction, so that product caps the step and prevents overshoot.
                const float step = std::min(dt * std::max(6.0f * e, 0.5f), recosLookDownAngle * e);
                SetPosition(Position() - Forward() * step);
                targetPos = Position();
            } else if (y > CameraMaxY) {
                const float e = y - CameraMaxY;
                const float step = std::min(dt * std::max(15.0f * e, 0.5f), recosLookDownAngle * e);
                SetPosition(Position() + Forward() * step);
                targetPos = Position();
            }
        }
        // Zero means no pinch: it switches off the zoom below and makes the next CamLookScale call
        // take a fresh baseline.
        pinchInitDistance = 0.0f;
    }
    if (rotating) TurnStep();
    if (pinchInitDistance != 0.0f) {
        const float r = pinchDistance - interPinchDistance;
        float step = dt * 20.0f * r;
        // At dt above 0.05 the step would pass the finger distance, so it is cut to what remains.
        if (std::fabs(step) > std::fabs(r)) step = r;
        interPinchDistance += step;
        // Spreading the fingers lowers the size and so zooms in. With 50 units left at dt 0.02,
        // step is 20 and the size drops by 0.4, leaving 30 units for later frames.
        float size = Size() - 0.02f * step;
        if (size > maxSize) size = maxSize;
        else if (size < minSize) size = minSize;
        SetSize(size);
    }
    return true;
}

// Tilts about the ground point that ChangeView stored, 46 in total. At dt 0.02 a step is 1.6, so
// 28 steps reach 44.8 and the 29th is trimmed to 1.2.
void GroundCamAI::TiltStep() {
    const float s0 = std::min(80.0f * engine::Time::deltaTime, 3.0f);
    const bool ends = rotatingAngle + s0 > 46.0f;
    const float s = ends ? 46.0f - rotatingAngle : s0;
    rotatingAngle += s;
    if (engine::Camera* c = cam->camera())
        c->transform()->RotateAround(intersect, c->transform()->right(), s * static_cast<float>(rotateFlag));
    ConstrainLookAt();
    if (!ends) return;
    ChangeViewBegin = false;
    rotatingAngle = 0.0f;
    // The next ChangeView tilts the opposite way and so undoes this one.
    rotateFlag = -rotateFlag;
    // A zero vector means no surround request is waiting for the tilt to finish.
    if (CachesurroundingCenterPosition != Vector3(0.0f)) {
        LerpIn(CachesurroundingCenterPosition, false);
        playSurroundCallback = nullptr;
        CachesurroundingCenterPosition = Vector3(0.0f);
    }
}

void GroundCamAI::TurnStep() {
    const float r = needRotateValue - currentRotateValue;
    float rate = 15.0f * r;
    // Near the end 15 * r becomes very small, so the rate is held at 10 or more. With 0.1 left at
    // dt 0.02 the step would be 0.2, which ends the turn at exactly 0.1.
    if (std::fabs(rate) < 10.0f) rate = r >= 0.0f ? 10.0f : -10.0f;
    float step = engine::Time::deltaTime * rate;
    const bool ends = std::fabs(step) >= std::fabs(r);
    if (ends) step = r;
    currentRotateValue += step;
    intersect = GetCameraLookAt();
    if (engine::Camera* c = cam->camera()) c->transform()->RotateAround(intersect, Vector3(0, 1, 0), step);
    if (ends) {
        rotating = false;
        needRotateValue = currentRotateValue = 0.0f;
    }
}

// Covers a fixed fraction of the remaining way per frame, which alone would approach the target
// without reaching it. Within 0.2 it therefore snaps, unless FollowStep reports that a target is
// still being followed.
void GroundCamAI::AutoMoveCamUpdate() {
    const bool following = FollowStep();
    const Vector3 pos = Position();
    SetPosition(pos + (AutoMoveTarget - pos) * tuning_.glideFraction);
    if (!following && glm::length(AutoMoveTarget - Position()) <= 0.2f) {
        SetPosition(AutoMoveTarget);
        AutoMoveFlag = false;
    }
}

// The glide ends when both the position and the size have arrived: a zoom that
// arrives first leaves the rest of the way to the plain glide step.
void GroundCamAI::AutoZoomCamUpdate() {
    bool arrived = glm::length(AutoMoveTarget - Position()) <= 0.2f;
    if (!arrived) {
        // A tenth of the whole offset per frame, independent of frame time, so the move takes
        // about ten frames.
        SetPosition(Position() + autoMoveDelta * 0.1f);
        arrived = glm::length(AutoMoveTarget - Position()) <= 0.2f;
    }
    if (arrived) SetPosition(AutoMoveTarget);
    if (bAutoZoom) {
        // Same pace as the position: from 5 to 10 the size grows by 0.5 a frame. The value is not
        // limited to minSize and maxSize here.
        SetSize(Size() + zoomDir * 0.1f);
        if (std::fabs(Size() - autoZoomDest) < 0.2f) {
            SetSize(autoZoomDest);
            bAutoZoom = false;
        }
    }
    if (arrived && !bAutoZoom) AutoMoveFlag = false;
}

void GroundCamAI::AutoMoveUpdate(bool away) {
    const float speed = std::fabs(movingInDist);
    SetPosition(Position() + Forward() * (speed * engine::Time::deltaTime * (away ? -1.0f : 1.0f)));
    // The flight in ends by height, not distance, and the snap removes the overshoot of the last
    // step.
    if (movingIn && Position().y <= normalPosition.y) {
        movingIn = false;
        SetPosition(normalPosition);
    }
}

void GroundCamAI::CustomLerpUpdate() {
    // Started at 10 with a duration of 4, time 11 gives t = 0.25. A duration of zero or less jumps
    // straight to the end.
    const float t = customLerpTargetDuration > 0.0f
        ? ConstrainValue((engine::Time::time - customLerpStartTime) / customLerpTargetDuration, 0.0f, 1.0f)
        : 1.0f;
    SetPosition(customLerpPosition[0] + (customLerpPosition[1] - customLerpPosition[0]) * t);
    // Blends the components linearly, so the result must be normalised. Opposite rotations can
    // cancel to length 0, and the rotation is then left as it is.
    const engine::Quaternion q = customLerpRotation[0] * (1.0f - t) + customLerpRotation[1] * t;
    if (glm::length(q) > 0.0f) cam->SetRotation(glm::normalize(q));
    if (t >= 1.0f) {
        surroundState = SurroundState::NotSurrounding;
        // The state is reset and the callback taken out before the call, so the callback can start
        // another lerp with its own callback without having it wiped afterwards.
        if (auto cb = std::move(customLerpCallback)) {
            customLerpCallback = nullptr;
            cb();
        }
    }
}

void GroundCamAI::CustomRotateUpdate() {
    if (engine::Camera* c = cam->camera())
        c->transform()->RotateAround(customRotateTarget, Vector3(0, 1, 0), customRotateSpeed * engine::Time::deltaTime);
}

void GroundCamAI::CrusadeSurroundUpdate() {
    if (engine::Camera* c = cam->camera())
        c->transform()->RotateAround(crusadeSurroundAnchorPosition, Vector3(0, 1, 0), -3.0f * engine::Time::deltaTime);
}

void GroundCamAI::CamMove(Vector2 pos) {
    if (ChangeViewBegin || rotating) return;
    const Vector3 L = GetCameraLookAt();
    const engine::Rect& b = cameraBaseBound;
    // Weakens a drag that pushes further out past an edge. At 5 units outside the factor is 0.5,
    // squared to 0.25 below; from 10 units on the drag has no effect. Dragging back inside keeps
    // full strength.
    auto weaken = [](float request, float v, float lo, float hi) {
        if (request < 0.0f && v < lo) return std::max(1.0f - (lo - v) / 10.0f, 0.0f);
        if (request > 0.0f && v > hi) return std::max(1.0f - (v - hi) / 10.0f, 0.0f);
        return 1.0f;
    };
    const float c = weaken(pos.x, L.x, b.x, b.x + b.width), e = weaken(pos.y, L.z, b.y, b.y + b.height);
    targetPos = Position() + Vector3(pos.x * c * c * moveSpeed, 0.0f, pos.y * e * e * moveSpeed);
    AutoMoveSpeed = std::max(15.0f * glm::length(targetPos - Position()), 0.5f);
    moving = true;
}

void GroundCamAI::CamLookScale(float distance) {
    if (ChangeViewBegin || moving) return;
    pinchDistance = distance;
    // The first call of a pinch sets both distances to the same value, so the zoom starts without
    // a jump.
    if (pinchInitDistance == 0.0f) pinchInitDistance = interPinchDistance = distance;
}

// Ignored while another glide or zoom runs. The start position and size are saved for
// AutoMoveAndZoomInverse.
void GroundCamAI::AutoMoveAndZoom(Vector2 Dis, float Size) {
    if (AutoMoveFlag || bAutoZoom) return;
    AutoMoveFlag = true;
    AutoMoveDistance = Dis;
    AutoMoveTarget = Position() + Vector3(Dis.x, 0.0f, Dis.y);
    bAutoZoom = true;
    zoomDir = Size - this->Size();
    autoZoomDest = Size;
    autoZoomSrc = this->Size();
    autoMoveSrc = Position();
    autoMoveDelta = Vector3(Dis.x, 0.0f, Dis.y);
    zoomToUndo_ = true;
}

// Returns to the saved start once per AutoMoveAndZoom; a second call does nothing because
// zoomToUndo_ is already cleared.
void GroundCamAI::AutoMoveAndZoomInverse() {
    if (AutoMoveFlag || bAutoZoom || !zoomToUndo_) return;
    zoomToUndo_ = false;
    AutoMoveFlag = true;
    AutoMoveDistance = -AutoMoveDistance;
    AutoMoveTarget = autoMoveSrc;
    zoomDir = -zoomDir;
    bAutoZoom = true;
    autoZoomDest = autoZoomSrc;
    autoMoveDelta = -autoMoveDelta;
}

void GroundCamAI::AutoMoveCam(Vector2 Dis, bool bInstantly) {
    AutoMoveFlag = true;
    AutoMoveDistance = Dis;
    AutoMoveTarget = Position() + Vector3(Dis.x, 0.0f, Dis.y);
    // AutoMoveFlag stays set even for a jump; the glide step clears it once it finds the camera at
    // the target.
    if (bInstantly) SetPosition(AutoMoveTarget);
}

Vector3 GroundCamAI::GetCameraLookAt() const {
    return LogicSceneMgr::GetTerrainInsect(engine::Ray(Position(), Forward()));
}

// Clamps the look-at point to the bounds, then places the camera at the same distance behind it,
// so direction and distance are kept.
void GroundCamAI::ConstrainLookAt() {
    const Vector3 L = GetCameraLookAt();
    const float D = glm::length(L - Position());
    const engine::Rect& b = cameraBaseBound;
    const Vector3 at(ConstrainValue(L.x, b.x, b.x + b.width), L.y, ConstrainValue(L.z, b.y, b.y + b.height));
    SetPosition(at - Forward() * D);
}

// Relates height to distance along the view, with the ground taken at height 0. A camera 4 high
// looking at a point 3 away gets 0.75 and 1.25, so climbing 8 means moving 10 along the view.
void GroundCamAI::CalculateTanLookDownAngle() {
    const Vector3 P = Position(), L = GetCameraLookAt();
    const float horizontal = glm::length(Vector2(L.x - P.x, L.z - P.z));
    tanLookDownAngle = P.y != 0.0f ? horizontal / P.y : 0.0f;
    recosLookDownAngle = std::sqrt(tanLookDownAngle * tanLookDownAngle + 1.0f);
}

void GroundCamAI::ChangeView() {
    if (ChangeViewBegin || moving || rotating) return;
    intersect = GetCameraLookAt();
    ChangeViewBegin = true;
}

// Saves the current pose, then computes a point 15 units from the centre towards the camera,
// raised by 2. For a centre at the origin and a camera at (0, 30, 40) that is (0, 11, 12).
void GroundCamAI::LerpIn(const Vector3& c, bool manuallyNext) {
    manualSurroundControl = manuallyNext;
    surroundingRecoverPosition = Position();
    surroundingRecoverRotation = cam->Rotation();
    const Vector3 off = Position() - c;
    // A camera sitting on the centre has no direction to normalise, so the offset becomes zero.
    const Vector3 u = glm::length(off) < 0.00001f ? Vector3(0.0f) : glm::normalize(off);
    surroundLerpInPosition = c + u * 15.0f + Vector3(0, 2, 0);
    surroundLerpInRotation = engine::Rotation::LookRotation(c - Position());
    // Lifts the centre to the height of the computed point, which makes the offset between them
    // horizontal.
    surroundingCenterPosition = Vector3(c.x, surroundLerpInPosition.y, c.z);
    const Vector3 d = surroundLerpInPosition - Position();
    if (glm::dot(d, d) >= 1e-10f) {
        DoSurroundingLerpIn();
    } else if (manualSurroundControl) {
        surroundState = SurroundState::Pause;
    } else {
        DoSurrounding();
    }
}

void GroundCamAI::PlaySurroundingEffect(const Vector3& c, std::function<void()> callback) {
    LerpIn(c, false);
    playSurroundCallback = std::move(callback);
}

void GroundCamAI::DoSurrounding() {
    surroundState = SurroundState::Surrounding;
    surroundAngle = 0.0f;
}

void GroundCamAI::DoSurroundingLerpIn() {
    surroundStartTime = engine::Time::time;
    // Allows 0.04 seconds per unit, so 50 units get 2 seconds.
    surroundTotalTime = 0.04f * glm::length(surroundLerpInPosition - Position());
    surroundState = SurroundState::LerpIn;
}

bool GroundCamAI::SelectionCameraEnable() const { return selectionCameraCam && selectionCameraCam->enabled(); }

// Switches between the two cameras: enabling the selection camera disables the main one, and the
// reverse.
void GroundCamAI::SetSelectionCameraEnable(bool on) {
    if (selectionCameraCam) selectionCameraCam->SetEnabled(on);
    if (mainCam) mainCam->SetEnabled(!on);
}

void GroundCamAI::SetSelectionCamPos(const Vector3& pos) {
    if (selectionCamera) selectionCamera->transform()->SetPosition(pos);
}

void GroundCamAI::SetSelectionCamRot(const engine::Quaternion& rot) {
    if (selectionCamera) selectionCamera->transform()->SetRotation(rot);
}
