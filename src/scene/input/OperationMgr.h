#pragma once
// A state's touch handler: it listens to the input actions at INPUT_OP from its
// construction until its Release.
#include "scene/input/InputActionListener.h"

class InputActionMgr;
class GroundCamAI;
struct TwistTracker;

class OperationMgr {
public:
    // Registers with the given queue, or the application's input reader's.
    explicit OperationMgr(InputActionMgr* actions = nullptr);
    virtual ~OperationMgr();
    OperationMgr(const OperationMgr&) = delete;
    OperationMgr& operator=(const OperationMgr&) = delete;

    virtual void CaptureInputAction(InputAction& action) {}
    virtual void Release();
    virtual void Update() {}
    InputActionListener& IA_Listener() { return listener; }

protected:
    // The active camera behaviour when it takes input now (no tilt, no surround,
    // the height band held; in a paused surround only clicks), else null.
    static GroundCamAI* InputCamera(const InputAction& action);
    // The pointer's screen position: the first touch, else the last touch event's.
    static engine::Vector2 PointerPos();
    // The ground point under A minus the one under B, as a pan request.
    static void ExecuteMoveCam(GroundCamAI& ai, engine::Vector2 oldPos, engine::Vector2 curPos);
    // A one-finger drag report: the first of a drag only records where it is
    // (so it asks for no movement); later ones pan by the step since the last.
    static void DragStep(GroundCamAI& ai, engine::Vector2& oldPos, engine::Vector2& curPos, engine::Vector2 pos);
    // A two-finger report: pinch by the finger distance, twist by the pair's turn.
    static void PinchStep(GroundCamAI& ai, TwistTracker& twist, const IA_TwoPointDrag& a);
    // The camera gestures every ground state answers alike: a one-finger drag pans, two
    // fingers pinch and twist, and the end of either starts afresh. False for other actions.
    static bool CameraGesture(GroundCamAI& ai, InputAction& action, TwistTracker& twist, engine::Vector2& oldPos,
                              engine::Vector2& curPos);

    InputActionListener listener;

private:
    InputActionMgr* actions_ = nullptr;
};
