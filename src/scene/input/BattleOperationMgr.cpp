/*
 * Turns gesture events into picking and dragging in a battle. CaptureInputAction drops events
 * during battle playback, over a screen widget or without an input camera, then branches on the
 * action id. A press casts a ray and records the point it meets, while drag events carry the held
 * object, if there is one, along the ground. The id of the last handled action is kept between
 * events, so a press straight after a drag does not pick.
 */
#include "scene/input/BattleOperationMgr.h"

#include "scene/proto/DraggableObj.h"

#include "app/App.h"
#include "gui/GameStates.h"
#include "app/Game.h"
#include "app/Logger.h"
#include "gui/GUIMsgMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "scene/input/SceneInput.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

namespace {
constexpr int32_t kBattleLayer = 1 << 9;
// Layers 0, 8, 9 and 10 as bits, 1793 in all: what a dragged dish can be placed on.
constexpr int32_t kDishGround = (1 << 0) | (1 << 8) | (1 << 9) | (1 << 10);

// Counts as false while the app, the game or the guide manager does not exist.
bool ExclusiveClickGuide() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    return game && game->NewbieGuideMgr() && game->NewbieGuideMgr()->IsDongGuideOfExclusiveClick();
}

// Without a main camera this reports no hit and leaves the hit record untouched, so callers must
// test the result before reading it.
bool CastMain(engine::Vector2 screen, int32_t mask, engine::RaycastHit& hit) {
    engine::Camera* cam = engine::Camera::main();
    return cam &&
        engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0.0f)), hit,
                                 engine::Physics::Infinity, mask);
}
}  // namespace

void BattleOperationMgr::CaptureInputAction(InputAction& action) {
    if (GameStates::Get().PlayingBattlePlayBack() || SceneInput::OverScreenWidget(PointerPos()) || !InputCamera(action))
        return;
    switch (action.id) {
        case InputActionID::IA_ONEPOINT_CLICK:
            // During an exclusive-click guide the click becomes a GUI message, and the return
            // skips the update of lastInputActionID below.
            if (ExclusiveClickGuide()) {
                Game* game = App::Game();
                if (game->GUIFrameMgr())
                    game->GUIFrameMgr()->GUIMsgMgr()->SendMsg(std::make_shared<QuickParamMsg>("OnNBGDialogueClick"));
                return;
            }
            break;
        case InputActionID::IA_ONEPOINT_DRAG: {
            if (ExclusiveClickGuide()) return;
            const engine::Vector2 pos = static_cast<IA_OnePointDrag&>(action).pos;
            // A squared length under 1e-10 means no drag position has been stored yet. This event
            // just stores one; moving starts with the next.
            if (glm::dot(OldClickPos, OldClickPos) < 1e-10f) {
                CurrentClickPos = OldClickPos = pos;
                break;
            }
            bDragFinished = false;
            if (!objDragging && lastInputActionID != InputActionID::IA_ONEPOINT_DRAG) FindObjectClickedAt(pos);
            CurrentClickPos = pos;
            UpdateDraggingDishPos(pos);
            OldClickPos = CurrentClickPos;
            break;
        }
        case InputActionID::IA_ONEPOINT_DRAG_EXIT:
            bDragFinished = true;
            if (objDragging) DropObjectOn(static_cast<IA_OnePointDragExit&>(action).pos);
            break;
        case InputActionID::IA_ONEPOINT_PRESS:
            if (ExclusiveClickGuide()) return;
            if (lastInputActionID != InputActionID::IA_ONEPOINT_DRAG)
                FindObjectClickedAt(static_cast<IA_OnePointPress&>(action).pos);
            break;
        default: break;
    }
    lastInputActionID = action.id;
}

bool BattleOperationMgr::FindObjectClickedAt(engine::Vector2 screenPos) {
    if (objDragging) return false;
    engine::RaycastHit hit;
    if (CastMain(screenPos, kBattleLayer, hit) && hit.collider) {
        Logger::Log("raycast find " + hit.collider->gameObject()->name());
        pressHitPos = hit.point;
    }
    return true;
}

// Puts the held object where the pointer ray meets a dish layer. With no hit it keeps its last
// place. A hidden object is activated after it has been moved, so it does not flash up at its old
// position.
void BattleOperationMgr::UpdateDraggingDishPos(engine::Vector2 screenPos) {
    DraggableObj* obj = objDragging.Get();
    if (!obj) return;
    engine::GameObject* go = obj->gameObject();
    engine::RaycastHit hit;
    if (!CastMain(screenPos, kDishGround, hit)) return;
    go->transform()->SetPosition(hit.point);
    if (!go->activeSelf()) go->SetActive(true);
}

void BattleOperationMgr::ClearDishDragging(bool bResetPos, bool bHide) {
    DraggableObj* obj = objDragging.Get();
    if (!obj) return;
    // Layer 9 is the one kBattleLayer selects, so press rays can meet the object.
    obj->gameObject()->SetLayer(9);
    Logger::Log("设置layer为9");
    if (bHide) obj->Show(false);
    if (bResetPos) obj->ResetPos();
    // Cleared last, which makes a second call return at once.
    objDragging = nullptr;
}
