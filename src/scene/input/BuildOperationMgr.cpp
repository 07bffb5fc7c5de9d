/*
 * Routes gestures in the airport either to a facility or to the camera. CaptureInputAction first
 * filters by the scene's click state, the widget under the pointer and the presence of an input
 * camera. A click then casts a ray for a facility, a drag's end resets the gesture state, and the
 * other actions go to the shared camera gesture code with this object's twist and positions.
 */
#include "scene/input/BuildOperationMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/NormalCamAI.h"
#include "scene/input/SceneInput.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

namespace {
constexpr const char* kClickPreventer = "ClickPreventer";
constexpr int32_t kFacilityLayers = (1 << 0) | (1 << 4);

// Acts just when the main UI frame is active and the camera AI is a NormalCamAI; otherwise it does
// nothing.
void StopTraceTicketOwner(GroundCamAI& ai) {
    Game* game = App::Instance() ? App::Game() : nullptr;
    if (!game || !game->GUIFrameMgr() || !game->GUIFrameMgr()->IsActive(GUIFrameID::MainUIFrame)) return;
    if (auto* normal = dynamic_cast<NormalCamAI*>(&ai)) normal->StopAutoMoveTrace();
}
}  // namespace

void BuildOperationMgr::CaptureInputAction(InputAction& action) {
    if (!SceneInput::CanResponseClick()) return;
    engine::GameObject* widget = SceneInput::WidgetUnderPointer(PointerPos());
    const bool preventer = widget && widget->tag() == kClickPreventer;
    // A widget tagged as click preventer does not block here, so drags and pinches over it still
    // reach the camera. Its clicks are stopped in the click case.
    if (SceneInput::OverScreenWidget(PointerPos()) && !preventer) return;
    GroundCamAI* ai = InputCamera(action);
    if (!ai) return;
    switch (action.id) {
        case InputActionID::IA_ONEPOINT_CLICK: {
            if (!widget || preventer) return;
            twist.Reset();
            CurrentClickPos = OldClickPos = engine::Vector2(0.0f);
            ai->PrepareLookScale();
            if (lastInputActionID != InputActionID::IA_ONEPOINT_DRAG)
                FindObjectClickedAt(static_cast<IA_OnePointClick&>(action).pos);
            break;
        }
        case InputActionID::IA_ONEPOINT_DRAG_EXIT:
            twist.Reset();
            ai->PrepareLookScale();
            BeginMoveBuilding = true;
            // Positions, twist and look scale start over here, so that this drag leaves nothing
            // behind for the next gesture.
            CurrentClickPos = OldClickPos = engine::Vector2(0.0f);
            StopTraceTicketOwner(*ai);
            break;
        default: CameraGesture(*ai, action, twist, OldClickPos, CurrentClickPos); break;
    }
}

// True means that TryClick was called, not that the facility accepted the tap. A missing game
// camera or a hit on something that belongs to no facility gives false.
bool BuildOperationMgr::FindObjectClickedAt(engine::Vector2 screenPos) {
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameCamera* cam = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr;
    if (!cam || !cam->camera()) return false;
    engine::RaycastHit hit;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Vector3(screenPos.x, screenPos.y, 0.0f));
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::Infinity, kFacilityLayers) || !hit.collider) return false;
    // A facility's collider may sit on one of its parts.
    auto* facility = hit.collider->gameObject()->GetComponentInParent<passengerProcessorObj>();
    if (!facility) return false;
    facility->TryClick();
    return true;
}
