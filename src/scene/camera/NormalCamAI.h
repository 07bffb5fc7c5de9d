#pragma once
// The airport's camera behaviour: orthographic, and it can follow a moving object.
#include "scene/camera/GroundCamAI.h"

#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class NormalCamAI : public GroundCamAI {
public:
    NormalCamAI(int32_t id, GameCamera* cam);

    // Glides so that newPos comes under the centre ray; ignored while a glide
    // runs or when the centre ray meets no ground.
    void AutoMoveCam2NewPos(const engine::Vector3& newPos);
    void AutoMoveCam2TraceTransform(engine::GameObject* t);
    void StopAutoMoveTrace() { autoMoveTargetTrans = nullptr; }

    // The followed object (a transform's holder); empty once it is destroyed.
    engine::Handle<engine::GameObject> autoMoveTargetTrans;

protected:
    const CamAIParam* ReadParam(const CameraAIParam& param) const override;
    bool FollowStep() override;
};
