/*
 * Sends the world map's input actions to the ground camera once the open screens have had their
 * say. An action is dropped while one of four route or detail frames is active, and goes to the
 * installed MapTouchListener, if there is one, when it lands on a widget under the city detail
 * screen. Otherwise InputCamera picks the camera and CameraGesture moves it. The twist and the two
 * drag positions carry a gesture from one action to the next.
 */
#include "scene/input/MapOperationMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "scene/camera/GroundCamAI.h"
#include "scene/input/MapTouchListener.h"
#include "scene/input/SceneInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"

#include <glm/geometric.hpp>

namespace {
MapTouchListener* touchListener = nullptr;
}

MapTouchListener* MapTouchListener::Current() { return touchListener; }
void MapTouchListener::Install(MapTouchListener* listener) { touchListener = listener; }

void MapOperationMgr::CaptureInputAction(InputAction& action) {
    Game* game = App::Instance() ? App::Game() : nullptr;
    GUIFrameMgr* frames = game ? game->GUIFrameMgr() : nullptr;
    if (frames) {
        for (int id : {GUIFrameID::ObjDetailFrame, GUIFrameID::FlightStatusFrame, GUIFrameID::RouteFrame,
                       GUIFrameID::RouteDetailFrame})
            if (frames->IsActive(id)) return;
        // A touch on the city detail screen belongs to it, and tells it so (it folds its remote dice).
        if (frames->IsActive(GUIFrameID::CityDetailFrame))
            if (engine::GameObject* widget = engine::UICamera::Raycast(PointerPos())) {
                if (MapTouchListener* l = MapTouchListener::Current()) l->OnTouchOverCityDetail(widget);
                return;
            }
    }
    GroundCamAI* ai = InputCamera(action);
    if (!ai) return;
    switch (action.id) {
        case InputActionID::IA_ONEPOINT_CLICK:
        case InputActionID::IA_ONEPOINT_PRESS:
        case InputActionID::IA_ONEPOINT_DRAG_EXIT:
            // Zero positions mark no drag in progress, so DragStep takes the next drag's first
            // point as its start instead of panning from the old one.
            twist.Reset();
            CurrentClickPos = OldClickPos = engine::Vector2(0.0f);
            ai->PrepareLookScale();
            break;
        default: CameraGesture(*ai, action, twist, OldClickPos, CurrentClickPos); break;
    }
}
