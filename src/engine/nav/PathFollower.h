#pragma once
// Moves its object along a path creator's Bezier path at a steady speed, facing
// the way it goes, each frame on the engine's scaled time.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/nav/BezierPath.h"

namespace engine {

class PathCreator;

class PathFollower : public Component {
public:
    Handle<PathCreator> pathCreator;
    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Loop;
    float speed = 5.0f;
    float distanceTravelled = 0.0f;

    // Follows another path from where on it the object is nearest.
    void SetPath(PathCreator* creator);
    void ReadProps(const PropertyBag& p) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Place();
    void Listen();
    void Drop();
    int notice_ = 0;
};

}  // namespace engine
