#pragma once
// The passenger's walking agent: planned walks over the walking graph at the
// game speed, straight scripted moves on the engine's unscaled frame time (the
// time source's, so virtual in headless runs; the game speed does not hurry
// them), and exactly one report to
// the passenger per walk, in the frame update after it ended. Nothing moves or
// reports while the game clock is paused.
#include "engine/nav/NavAgent.h"

#include <vector>

class MovingChar;

class PathFindingMotor : public engine::NavAgent {
public:
    MovingChar* charMgr = nullptr;
    float defaultSpeed = 2.5f;
    float speedModifier = 1.0f;
    bool bJustArrived = false;
    bool bJustArrived4Tween = false;
    bool bSetNewTarget = false;

    void Update() override;
    void SetDest(const engine::Vector3& pos);
    virtual void MoveTo(const engine::Vector3& destPos, float duration);
    virtual void MoveTo(const std::vector<engine::Vector3>& pathnodes, float duration);
    void OnMoveToCompleted();
    void AdjustSpeed4WorldTimeScale();
    // Drops the walk, the straight move and any report still due.
    void Stop();
    bool IsMovingStraight() const { return straightLeft_ > 0.0f || !straight_.empty(); }

protected:
    void OnTargetReached() override;

private:
    void StepStraight(float dt);
    std::vector<engine::Vector3> straight_;  // points still to pass
    float straightLeft_ = 0.0f;  // unscaled engine seconds left
    bool turnAlong_ = false;
};
