#pragma once
// What the airport and world-map behaviours share: a camera looking down at the
// ground plane at a fixed angle, panned with inertia inside a soft bound,
// pinched between zoom limits, kept in a height band, and glided to points.
// The two differ only in the numbers of their Tuning and in following objects.
#include "scene/CamAIParam.h"
#include "scene/camera/CameraAI.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

#include <functional>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class GroundCamAI : public CameraAI {
public:
    enum class SurroundState : int32_t {
        NotSurrounding = 0,
        LerpIn = 1,
        Surrounding = 2,
        LerpOut = 3,
        Pause = 4,
        CustomLerp = 5,
        CustomRotate = 6,
        CrusadeLerpIn = 7,
        CrusadeSurround = 8,
        CrusadeLerpOut = 9,
    };
    struct Tuning {
        bool orthographic;
        engine::Rect initCamBaseBound;  // x along world x, y along world z
        engine::Rect cameraBaseBound;  // at construction
        float CameraMinY, CameraMaxY;
        float movingInDist;
        float glideFraction;  // of the remaining way, per frame
    };

    GroundCamAI(int32_t id, GameCamera* cam, const Tuning& tuning);

    void Active(const CameraAIParam& param) override;
    void LateUpdate() override;

    // Requests of the operation handlers.
    void CamMove(engine::Vector2 pos);
    void CamLookScale(float distance);
    void PrepareLookScale() { pinchInitDistance = 0.0f; }
    void RotateCam(float value) {}
    // Automatic glides.
    void AutoMoveAndZoom(engine::Vector2 Dis, float Size);
    void AutoMoveAndZoomInverse();
    void AutoMoveCam(engine::Vector2 Dis, bool bInstantly);

    engine::Vector3 GetCameraLookAt() const;
    void ConstrainLookAt();
    void CalculateTanLookDownAngle();
    // The look-at bound at the camera's height (each late step does it; a first view placed before
    // the first step needs it too).
    void RescaleBound();

    // Steps of the late step.
    void AutoMoveCamUpdate();
    void AutoZoomCamUpdate();
    void AutoMoveUpdate(bool away);
    void CustomLerpUpdate();
    void CustomRotateUpdate();
    void CrusadeSurroundUpdate();
    void CrusadeLerpInUpdate() {}
    void CrusadeLerpOutUpdate() {}

    // Motions nothing starts in play; they work when called.
    void ChangeView();
    void LerpIn(const engine::Vector3& surroundPosition, bool manuallyNext);
    void PlaySurroundingEffect(const engine::Vector3& surroundPosition, std::function<void()> callback);
    void DoSurrounding();
    void DoSurroundingLerpIn();
    SurroundState CameraSurroundState() const { return surroundState; }
    bool SelectionCameraEnable() const;
    void SetSelectionCameraEnable(bool on);
    void SetSelectionCamPos(const engine::Vector3& pos);
    void SetSelectionCamRot(const engine::Quaternion& rot);

    engine::Vector2 AutoMoveDistance{0.0f};
    bool AutoMoveFlag = false;
    float AutoMoveSpeed = 0.0f;
    engine::Vector3 AutoMoveTarget{0.0f};
    engine::Vector3 CachesurroundingCenterPosition{0.0f};
    engine::Rect cameraBaseBound;
    const float CameraMaxY;
    const float CameraMinY;
    bool ChangeViewBegin = false;
    engine::Vector3 crusadeSurroundAnchorPosition{0.0f};
    float currentRotateValue = 0.0f;
    std::function<void()> customLerpCallback;
    engine::Vector3 customLerpPosition[2]{engine::Vector3(0.0f), engine::Vector3(0.0f)};
    engine::Quaternion customLerpRotation[2]{engine::Quaternion(0, 0, 0, 0), engine::Quaternion(0, 0, 0, 0)};
    float customLerpStartTime = 0.0f;
    float customLerpTargetDuration = 0.0f;
    float customRotateSpeed = 0.0f;
    engine::Vector3 customRotateTarget{0.0f};
    float interPinchDistance = 0.0f;
    engine::Vector3 intersect{0.0f};
    bool manualSurroundControl = false;
    float maxSize = 0.0f, middleSize = 0.0f, minSize = 0.0f;
    float moveAcceler = 0.001f;
    float moveSpeed = 0.05f;
    bool moving = false;
    bool movingAway = false;
    bool movingIn = false;
    float needRotateValue = 0.0f;
    engine::Vector3 normalPosition{0.0f};
    bool PinchBackFlag = true;
    float pinchDistance = 0.0f;
    float pinchInitDistance = 0.0f;
    std::function<void()> playSurroundCallback;
    float recosLookDownAngle = 1.0f;
    int32_t rotateFlag = 1;
    bool rotating = false;
    float rotatingAngle = 0.0f;
    float scaleSpeed = 0.04f;
    engine::GameObject* selection2Camera = nullptr;
    engine::GameObject* selectionCamera = nullptr;
    engine::Camera* selectionCameraCam = nullptr;
    engine::Camera* mainCam = nullptr;
    // The number of the layer named "Selection", which the selection and avatar cameras see.
    static inline const int32_t SelectionLayer = engine::LayerMask::NameToLayer("Selection");
    float surroundAngle = 0.0f;
    engine::Vector3 surroundingCenterPosition{0.0f};
    engine::Vector3 surroundingRecoverPosition{0.0f};
    engine::Quaternion surroundingRecoverRotation{0, 0, 0, 0};
    engine::Vector3 surroundLerpInPosition{0.0f};
    engine::Quaternion surroundLerpInRotation{0, 0, 0, 0};
    float surroundStartTime = 0.0f;
    SurroundState surroundState = SurroundState::NotSurrounding;
    float surroundTotalTime = 0.0f;
    float tanLookDownAngle = 0.0f;
    engine::Vector3 targetPos{0.0f};
    const float movingInDist;
    bool bAutoZoom = false;
    engine::Vector3 autoMoveDelta{0.0f};
    float zoomDir = 0.0f;
    float autoZoomDest = 0.0f;
    float autoZoomSrc = 0.0f;
    engine::Vector3 autoMoveSrc{0.0f};
    // The bound at reference height; a scene whose airport reaches beyond it sets its own.
    engine::Rect initCamBaseBound;

protected:
    // The record of the behaviour's own kind, or null.
    virtual const CamAIParam* ReadParam(const CameraAIParam& param) const = 0;
    // Re-aims a glide at a followed object; false when nothing is followed.
    virtual bool FollowStep() { return false; }
    engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& p);
    engine::Vector3 Forward() const;
    float Size() const;
    void SetSize(float s);

private:
    bool ManualUpdate();  // false: the step ends without the bound's rescale
    void TiltStep();
    void TurnStep();

    const Tuning tuning_;
    // Set by a zoom glide and spent by its inverse: an inverse with nothing to undo is ignored.
    bool zoomToUndo_ = false;
};
