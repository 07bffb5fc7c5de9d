#pragma once
// The walker on the ground: plans with the axis search under four sign choices,
// straightens the plan with diagonal and straight shortcuts, walks cell by cell in
// fixed steps and tweens onto its target's exact place at the end.
#include "scene/MotorInTown.h"

class GroundMotorInTown : public MotorInTown {
public:
    static constexpr float walkingSpeedInAir = 5.0f;
    float UpForceCoef = 20.0f;
    int32_t iVerticalSpeedSign = 0;
    bool bRising = false;
    bool bFalling = false;
    engine::Handle<engine::Component> rBody;
    float fOldWalkingSpeed = 0.0f;
    int32_t OldPathNodeCount = 0;
    Vector2 DestPosOffset{0.0f};
    bool bPathSpread = false;
    bool bRotating = false;
    Vector3 lastPos{0.0f};
    bool bMovingDeltaBetweenLastGridAndRealDest = false;

    void OnStart() override;
    void CalculatePath() override;
    void MoveTo(const Vector3& position) override;
    void MoveTo(const std::vector<Vector3>& points) override;
    virtual void AllPathNodeGoneThrough();
    void FixedUpdate() override;

    void ContinueMove(Vector2 d);
    void Go2NextPathNode();
    void JustArrived();
    void OnRotateFinished() { bRotating = false; }
    void OnMoveToCompleted();

    // The plan passes, on `path`; the old plan goes to path1.
    void DiagonalShortcuts() { Shortcuts(true); }
    void StraightShortcuts() { Shortcuts(false); }
    void RemoveDuplicatedPathNode();

private:
    void Shortcuts(bool diagonal);
    void MoveAlong(Vector3 dir, float dt);
    void UpdateFacing();
    bool LineClear(Vector2 from, Vector2 to) const;
};
