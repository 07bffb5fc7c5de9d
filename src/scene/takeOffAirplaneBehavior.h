#pragma once
// The take-off run the main screen shows in its animation window: the route's
// aeroplane model speeds up along a Bezier path for a fixed time, with a camera
// that keeps its offset in x and y. It runs on the engine's frame time, paused
// game clock or not.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/nav/BezierPath.h"

#include <vector>

namespace engine {
class PathCreator;
}

class takeOffAirplaneBehavior : public engine::Component {
public:
    static constexpr const char* kCameraPrefab = "Assets/Resources_moved/Textures/test/Camera_airPlane";

    engine::Handle<engine::Transform> camTrans;
    engine::Handle<engine::PathCreator> pathCreatorIn;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    // Element i shows aeroplane level i + 1.
    std::vector<engine::Handle<engine::GameObject>> airplanes;
    float moveInSpeed = 1.0f;
    float movingTime = 10.0f;
    float timeInMoving = 0.0f;
    bool bActive = false;
    int32_t nStatus = 0;
    float distanceTravelled = 0.0f;
    float camOffsetX = 0.0f;
    float camOffsetY = 0.0f;
    float currentSpeed = 0.0f;
    float accelaration = 40.0f;
    engine::Vector3 startPos{0.0f};
    engine::Vector3 lastPos{0.0f};

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Task<void> InitCamera();
    void Reset(int32_t airplaneLevel);
    void StartMoveIn();
    void ShowAirplane(int32_t level);
    void OnPathChanged1();

private:
    engine::BezierPath* Path() const;
    void DropPathNotice();
    int pathNotice_ = 0;
};
