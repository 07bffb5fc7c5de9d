#include "scene/input/InputManager.h"

#include "scene/input/SceneInput.h"

#include "engine/core/Input.h"

#include <glm/geometric.hpp>

using engine::TouchPhase;

void InputManager::Update() {
    if (engine::Input::touchCount() > 0 && SceneInput::OverScreenWidget(engine::Input::GetTouch(0).position) &&
        !ForceUIPenerate)
        return;
    // The desktop plays the phone, so touches are all there is to read.
    if (msfocus) ParseIOSInput();
    actionMgr.Execute();
}

void InputManager::ParseIOSInput() {
    const int32_t n = engine::Input::touchCount();
    if (n == 3) {
        Queue(std::make_shared<IA_ShowDebugTool>());
    } else if (n == 2) {
        const engine::Touch t0 = engine::Input::GetTouch(0), t1 = engine::Input::GetTouch(1);
        auto ending = [](const engine::Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; };
        if ((t0.phase == TouchPhase::Moved && !ending(t1)) || (t1.phase == TouchPhase::Moved && !ending(t0))) {
            if (glm::length(t0.deltaPosition) > 1.0f || glm::length(t1.deltaPosition) > 1.0f) {
                auto a = std::make_shared<IA_TwoPointDrag>();
                a->deltaPos0 = t0.deltaPosition;
                a->deltaPos1 = t1.deltaPosition;
                a->deltaTime0 = t0.deltaTime;
                a->deltaTime1 = t1.deltaTime;
                a->pos0 = t0.position;
                a->pos1 = t1.position;
                Queue(a);
                isTwoTouchMoved = true;
            }
        } else if ((ending(t0) || ending(t1)) && isTwoTouchMoved) {
            Queue(std::make_shared<IA_TwoPointDragExit>(t0.position, t1.position));
            isTwoTouchMoved = false;
        }
    } else if (n == 1) {
        const engine::Touch t = engine::Input::GetTouch(0);
        switch (t.phase) {
            case TouchPhase::Began:
                // A drag that ended over a widget was never seen ending; a new touch starts afresh.
                isTouchMoved = false;
                Queue(std::make_shared<IA_OnePointPress>(t.position));
                PressPos = t.position;
                break;
            case TouchPhase::Moved:
                if (isTouchMoved || glm::length(t.position - PressPos) >= ClickThreshhold) {
                    Queue(std::make_shared<IA_OnePointDrag>(t.deltaPosition, t.deltaTime, t.position));
                    isTouchMoved = true;
                }
                break;
            case TouchPhase::Ended:
                if (isTouchMoved) {
                    Queue(std::make_shared<IA_OnePointDragExit>(t.position));
                    isTouchMoved = false;
                } else if (t.tapCount == 1) {
                    if (glm::length(t.position - PressPos) <= ClickThreshhold) Queue(std::make_shared<IA_OnePointClick>(t.position));
                } else if (t.tapCount == 2) {
                    Queue(std::make_shared<IA_OnePointDoubleClick>(t.position));
                }
                break;
            default: break;
        }
    }
}
