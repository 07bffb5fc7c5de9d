/*
 * Turns queued input actions into moves of the ground camera, as shared steps for the handlers of
 * the different states. The constructor registers a listener whose callback enters
 * CaptureInputAction; from there a handler can ask InputCamera for a camera that may move and pass
 * it to CameraGesture, which hands drags to DragStep and pinches to PinchStep. The drag positions
 * and the twist tracker belong to the caller, and must be the same ones from one action to the
 * next.
 */
#include "scene/input/OperationMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/GroundCamAI.h"
#include "scene/input/InputActionMgr.h"
#include "scene/input/InputManager.h"
#include "scene/input/TwistTracker.h"

#include <glm/geometric.hpp>

#include "engine/core/Input.h"
#include "engine/ui/UICamera.h"

OperationMgr::OperationMgr(InputActionMgr* actions) : actions_(actions) {
    if (!actions_ && App::Instance() && App::InputMgr()) actions_ = &App::InputMgr()->ActionMgr();
    listener.active = true;
    listener.prior = InputActionPrior::INPUT_OP;
    // The callback captures this and the queue is given the address of the member listener, so the
    // handler has to unregister before it dies.
    listener.callBack = [this](InputAction& a) { CaptureInputAction(a); };
    if (actions_) actions_->RegisterListener(&listener);
}

OperationMgr::~OperationMgr() { OperationMgr::Release(); }

void OperationMgr::Release() {
    if (actions_) actions_->UnRegisterListener(&listener);
    // With the queue forgotten, the destructor's call after an explicit Release does nothing.
    actions_ = nullptr;
}

GroundCamAI* OperationMgr::InputCamera(const InputAction& action) {
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameCamera* cam = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr;
    auto* ai = cam ? dynamic_cast<GroundCamAI*>(cam->cameraAI) : nullptr;
    if (!ai || ai->ChangeViewBegin || !ai->PinchBackFlag) return nullptr;
    using S = GroundCamAI::SurroundState;
    if (ai->surroundState != S::NotSurrounding && ai->surroundState != S::Pause) return nullptr;
    if (ai->surroundState == S::Pause && action.id != InputActionID::IA_ONEPOINT_CLICK) return nullptr;
    return ai;
}

engine::Vector2 OperationMgr::PointerPos() {
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::UICamera::lastEventPosition;
}

void OperationMgr::ExecuteMoveCam(GroundCamAI& ai, engine::Vector2 oldPos, engine::Vector2 curPos) {
    Game* game = App::Instance() ? App::Game() : nullptr;
    LogicSceneMgr* logic = game ? game->LogicSceneMgr() : nullptr;
    if (!logic) return;
    const engine::Vector3 a = logic->GetTerrainInsect(oldPos), b = logic->GetTerrainInsect(curPos);
    // Ground x of 10 under the old point and 7 under the new one asks for a pan of 3.
    ai.CamMove(engine::Vector2(a.x - b.x, a.z - b.z));
}

void OperationMgr::DragStep(GroundCamAI& ai, engine::Vector2& oldPos, engine::Vector2& curPos, engine::Vector2 pos) {
    // A zero old position means no drag yet. Reports at x 100, 110 and 125 give steps of 0, 10 and
    // 15.
    if (glm::dot(oldPos, oldPos) < 1e-10f) {
        curPos = oldPos = pos;
    } else {
        oldPos = curPos;
        curPos = pos;
    }
    ExecuteMoveCam(ai, oldPos, curPos);
}

void OperationMgr::PinchStep(GroundCamAI& ai, TwistTracker& twist, const IA_TwoPointDrag& a) {
    ai.CamLookScale(glm::length(a.pos1 - a.pos0));
    if (auto d = twist.Report(a.pos0, a.pos1)) ai.RotateCam(*d);
}

bool OperationMgr::CameraGesture(GroundCamAI& ai, InputAction& action, TwistTracker& twist, engine::Vector2& oldPos,
                                 engine::Vector2& curPos) {
    switch (action.id) {
        case InputActionID::IA_ONEPOINT_DRAG:
            twist.Reset();
            ai.PrepareLookScale();
            DragStep(ai, oldPos, curPos, static_cast<IA_OnePointDrag&>(action).pos);
            return true;
        case InputActionID::IA_TWOPOINT_CLICK: curPos = oldPos = engine::Vector2(0.0f); return true;
        case InputActionID::IA_TWOPOINT_DRAG:
            // Clearing the drag here keeps a finger left down after a pinch from panning by the
            // distance from its old place.
            curPos = oldPos = engine::Vector2(0.0f);
            PinchStep(ai, twist, static_cast<IA_TwoPointDrag&>(action));
            return true;
        case InputActionID::IA_TWOPOINT_DRAG_EXIT:
            ai.PrepareLookScale();
            twist.Reset();
            curPos = oldPos = engine::Vector2(0.0f);
            return true;
        default: return false;
    }
}
