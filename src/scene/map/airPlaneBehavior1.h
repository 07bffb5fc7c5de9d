#pragma once
// The city board's runway aeroplane: it waits `interval` seconds, lands along
// the inbound path, turns to the outbound path `movingTimes[0]` seconds after the
// landing began, and disappears at `movingTimes[1]`, over and over, on the
// engine's scaled frame time.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/nav/BezierPath.h"

#include <array>
#include <cstdint>

namespace engine {
class PathCreator;
class MeshRenderer;
}  // namespace engine

class airPlaneBehavior1 : public engine::Component {
public:
    struct Status {
        static constexpr int32_t waiting = 0;
        static constexpr int32_t landing = 1;
        static constexpr int32_t leaving = 2;
    };

    engine::Handle<engine::PathCreator> pathCreatorIn;
    engine::Handle<engine::PathCreator> pathCreatorOut;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    float moveInSpeed = 1.0f;
    float moveOutSpeed = 2.0f;
    std::array<float, 2> movingTimes{10.0f, 20.0f};
    float interval = 60.0f;
    engine::Handle<engine::MeshRenderer> rnd;
    float distanceTravelled = 0.0f;
    int32_t nStatus = Status::waiting;
    float timeInMoving = 0.0f;
    float intervalTime = 0.0f;
    bool bActive = false;

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartMoveIn();
    // Restarts the loop at a landing (the board's dressing does this).
    void Restart();
    // The renderer is drawn.
    bool Shown() const;

private:
    void OnPathChanged(engine::PathCreator* which);
    void Listen(engine::PathCreator* creator);
    void Drop();
    void Place(engine::PathCreator* creator);
    void ShowRenderer(bool on);
    engine::Handle<engine::PathCreator> listened_;
    int notice_ = 0;
};
