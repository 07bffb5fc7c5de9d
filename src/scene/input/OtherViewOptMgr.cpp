/*
 * Pans, pinches and twists the ground camera without InputCamera's checks, so actions are passed
 * on during a tilt or a surround too. Drags reuse DragStep, while the twist is worked out here
 * from the finger pair's last two vectors, kept in OldRotate and CurrentRotate; a zero
 * CurrentRotate means there is no earlier vector.
 */
#include "scene/input/OtherViewOptMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/GroundCamAI.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

void OtherViewOptMgr::CaptureInputAction(InputAction& action) {
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameCamera* cam = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr;
    auto* ai = cam ? dynamic_cast<GroundCamAI*>(cam->cameraAI) : nullptr;
    if (!ai) return;
    const engine::Vector2 zero(0.0f);
    switch (action.id) {
        case InputActionID::IA_ONEPOINT_CLICK:
            ai->PrepareLookScale();
            CurrentRotate = zero;
            break;
        case InputActionID::IA_ONEPOINT_DRAG: {
            const engine::Vector2 pos = static_cast<IA_OnePointDrag&>(action).pos;
            DragStep(*ai, OldClickPos, CurrentClickPos, pos);
            break;
        }
        case InputActionID::IA_ONEPOINT_DRAG_EXIT:
            // The last drag step, in screen units, has to be read before the positions are
            // cleared.
            camMoveSpeed = CurrentClickPos - OldClickPos;
            CurrentClickPos = OldClickPos = zero;
            ai->PrepareLookScale();
            CurrentRotate = OldRotate = zero;
            break;
        case InputActionID::IA_TWOPOINT_DRAG: {
            auto& a = static_cast<IA_TwoPointDrag&>(action);
            ai->CamLookScale(glm::length(a.pos1 - a.pos0));
            const engine::Vector2 v = a.pos1 - a.pos0;
            if (CurrentRotate == zero) {
                CurrentRotate = v;
                break;
            }
            OldRotate = CurrentRotate;
            CurrentRotate = v;
            const float lengths = glm::length(OldRotate) * glm::length(CurrentRotate);
            // Rounding can push the cosine just past 1, where acos gives NaN; a near-zero vector
            // counts as no turn.
            const float c =
                lengths < 1e-15f ? 1.0f : std::clamp(glm::dot(OldRotate, CurrentRotate) / lengths, -1.0f, 1.0f);
            const float deg = std::acos(c) * 57.29578f;
            // The cross product's sign gives the direction: from (100, 0) to (0, 100) the angle is
            // 90 and the product 10000, so the camera gets +90.
            ai->RotateCam(OldRotate.x * CurrentRotate.y - OldRotate.y * CurrentRotate.x > 0.0f ? deg : -deg);
            break;
        }
        case InputActionID::IA_TWOPOINT_DRAG_EXIT:
            ai->PrepareLookScale();
            CurrentClickPos = OldClickPos = zero;
            CurrentRotate = OldRotate = zero;
            break;
        default: break;
    }
}
