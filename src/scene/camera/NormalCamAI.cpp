/*
 * Feeds glides to the shared ground camera, towards a fixed point or a followed object. Both paths
 * cast a ray from the camera along its view and take the offset from the ground hit to the goal.
 * Adding that offset to the camera's position sets the glide's target.
 */
#include "scene/camera/NormalCamAI.h"

#include "scene/camera/GameCamera.h"
#include "scene/camera/NormalCamAIParam.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
constexpr int32_t kGroundMask = 1 << 7;
}

NormalCamAI::NormalCamAI(int32_t id, GameCamera* cam)
    : GroundCamAI(id, cam, Tuning{true, {-30, -30, 30, 50}, {0, 0, 0, 0}, 8.0f, 30.0f, -30.0f, 0.1f}) {}

const CamAIParam* NormalCamAI::ReadParam(const CameraAIParam& param) const {
    return dynamic_cast<const NormalCamAIParam*>(&param);
}

// Measured afresh on each call, so the glide tracks a moving object. With the hit at x 10, z 5 and
// the object at x 12, z 5, the camera's target shifts by (2, 0, 0); height is untouched. When the
// ray misses, the last target stands and the result is still true.
bool NormalCamAI::FollowStep() {
    engine::GameObject* t = autoMoveTargetTrans.Get();
    if (!t) return false;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::Ray(Position(), Forward()), hit, engine::Physics::Infinity, kGroundMask)) {
        const engine::Vector3 at = t->transform()->position();
        AutoMoveDistance = engine::Vector2(at.x - hit.point.x, at.z - hit.point.z);
        autoMoveDelta = engine::Vector3(AutoMoveDistance.x, 0.0f, AutoMoveDistance.y);
        AutoMoveTarget = Position() + autoMoveDelta;
        autoMoveSrc = Position();
    }
    return true;
}

void NormalCamAI::AutoMoveCam2NewPos(const engine::Vector3& newPos) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(Position(), Forward()), hit, engine::Physics::Infinity, kGroundMask))
        return;
    if (AutoMoveFlag) return;
    AutoMoveFlag = true;
    AutoMoveDistance = engine::Vector2(newPos.x - hit.point.x, newPos.z - hit.point.z);
    autoMoveDelta = engine::Vector3(AutoMoveDistance.x, 0.0f, AutoMoveDistance.y);
    AutoMoveTarget = Position() + autoMoveDelta;
    autoMoveSrc = Position();
}

// The object is remembered even if the glide is refused because one is running; null ends the
// following.
void NormalCamAI::AutoMoveCam2TraceTransform(engine::GameObject* t) {
    autoMoveTargetTrans = t;
    if (t) AutoMoveCam2NewPos(t->transform()->position());
}
