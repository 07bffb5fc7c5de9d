/*
 * Reads the mouse or the touches each frame, turns them into gesture records and dispatches them.
 * On Android and iPhone a single parser works from touch phases; elsewhere ParseDrag and
 * ParseClick share isDragging and mouseType, and ParseDrag has to run first because ParseClick
 * relies on its result. Drags are reported as they move, while a mouse click is held back until a
 * double click is ruled out. The key and button queries are separate from this and depend on the
 * focus flags.
 */
#include "scene/input/InputManager.h"

#include "scene/input/SceneInput.h"

#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

#include <glm/geometric.hpp>

using engine::TouchPhase;

namespace {
bool OnPhone() {
    const auto p = engine::Device::Current().platform;
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}
}  // namespace

void InputManager::Update() {
    const bool phone = OnPhone();
    const bool pointer = phone ? engine::Input::touchCount() > 0 : true;
    const engine::Vector2 at = phone ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
    // Over a widget the whole frame is skipped, dispatch included, so actions queued elsewhere
    // wait as well. ForceUIPenerate lifts this.
    if (pointer && SceneInput::OverScreenWidget(at) && !ForceUIPenerate) return;
    if (msfocus) {
        if (phone) {
            ParseIOSInput();
        } else {
            ParseDrag();
            ParseClick();
        }
    }
    actionMgr.Execute();
}

// Gives 0 for an unmapped key; the queries below test ContainsKey first, so they do not pass that
// 0 on.
int32_t InputManager::GetKeyCode(int32_t key) const {
    auto it = keyMap.find(key);
    return it == keyMap.end() ? 0 : it->second;
}
bool InputManager::GetKey(int32_t key) const {
    return kbfocus && ContainsKey(key) && engine::Input::GetKey(GetKeyCode(key));
}
bool InputManager::GetKeyDown(int32_t key) const {
    return kbfocus && ContainsKey(key) && engine::Input::GetKeyDown(GetKeyCode(key));
}
bool InputManager::GetKeyUp(int32_t key) const {
    return kbfocus && ContainsKey(key) && engine::Input::GetKeyUp(GetKeyCode(key));
}
bool InputManager::MouseButton(int32_t type) const { return msfocus && engine::Input::GetMouseButton(type); }
bool InputManager::MouseButtonDown(int32_t type) const { return msfocus && engine::Input::GetMouseButtonDown(type); }
bool InputManager::MouseButtonUp(int32_t type) const { return msfocus && engine::Input::GetMouseButtonUp(type); }
float InputManager::GetMouseAxis() const { return msfocus ? engine::Input::GetAxis("Mouse ScrollWheel") : 0.0f; }
engine::Vector2 InputManager::MousePosition() const { return engine::Input::mousePosition(); }
bool InputManager::AnyKey() const { return engine::Input::anyKey(); }
bool InputManager::AnyKeyDown() const { return engine::Input::anyKeyDown(); }

// Follows one button at a time in mouseType: 1 for left, 2 for right, 0 for none. The button that
// began the drag is the one whose release ends it.
void InputManager::ParseDrag() {
    using engine::Input;
    const engine::Vector2 m = Input::mousePosition();
    const float now = engine::Time::time;
    if (!isDragging) {
        const bool left = Input::GetMouseButton(BUTTON_LEFT), right = Input::GetMouseButton(BUTTON_RIGHT);
        // Remembering the position while idle keeps the first delta of a later drag down to one
        // frame's movement.
        if (!(left || right) || m == lastMousePos) {
            lastMousePos = m;
            return;
        }
        // lastMousePos is left alone here, so the code below sends the first drag event in this
        // same frame, with a deltaTime of 0.
        lastDragTime = now;
        isDragging = true;
        // With both buttons held, left wins.
        mouseType = left ? 1 : 2;
    } else {
        auto end = [&] {
            isDragging = false;
            mouseType = 0;
            lastDragTime = 0.0f;
            lastMousePos = m;
        };
        if (Input::GetMouseButtonUp(BUTTON_LEFT) && mouseType == 1) {
            Queue(std::make_shared<IA_OnePointDragExit>(m));
            end();
            return;
        }
        if (Input::GetMouseButtonUp(BUTTON_RIGHT) && mouseType == 2) {
            Queue(std::make_shared<IA_TwoPointDragExit>(m, m));
            end();
            return;
        }
        // The release fell over a widget, where nothing is read: the drag ended unseen, and a
        // new press (or no button held) starts afresh instead of dragging on and losing clicks.
        const bool held = Input::GetMouseButton(mouseType == 1 ? BUTTON_LEFT : BUTTON_RIGHT);
        if (!held || Input::GetMouseButtonDown(BUTTON_LEFT) || Input::GetMouseButtonDown(BUTTON_RIGHT)) {
            end();
            return;
        }
    }
    if (m != lastMousePos) {
        // Going from (100,50) at 2.00 s to (104,50) at 2.02 s gives a delta of (4,0) and a time of
        // 0.02.
        const engine::Vector2 d = m - lastMousePos;
        if (mouseType == 2) {
            auto a = std::make_shared<IA_TwoPointDrag>();
            // One mouse stands in for two fingers: the old and new positions become the two
            // points, and both get the same delta.
            a->pos0 = lastMousePos;
            a->pos1 = m;
            a->deltaPos0 = a->deltaPos1 = d;
            a->deltaTime0 = a->deltaTime1 = now - lastDragTime;
            Queue(a);
        } else if (mouseType == 1) {
            Queue(std::make_shared<IA_OnePointDrag>(d, now - lastDragTime, m));
        }
        lastDragTime = now;
    }
    lastMousePos = m;
}

// A release starts a wait. A second release of the same button within DCLICK_TIME makes a double
// click; if the time runs out, a single click is sent instead.
void InputManager::ParseClick() {
    using engine::Input;
    if (isDragging) {
        // A drag cancels a pending click.
        waitDClick = false;
        return;
    }
    const engine::Vector2 m = Input::mousePosition();
    // Stands before the wait test, so the press of a second click is reported too.
    if (Input::GetMouseButtonDown(BUTTON_LEFT)) {
        Queue(std::make_shared<IA_OnePointPress>(m));
        PressPos = m;
    }
    if (waitDClick) {
        clickTime += engine::Time::deltaTime;
        if (Input::GetMouseButtonUp(BUTTON_LEFT) && mouseType == 1) {
            waitDClick = false;
            Queue(std::make_shared<IA_OnePointDoubleClick>(m));
            mouseType = 0;
        } else if (Input::GetMouseButtonUp(BUTTON_RIGHT) && mouseType == 2) {
            waitDClick = false;
            Queue(std::make_shared<IA_TwoPointDoubleClick>(m, m));
            mouseType = 0;
        } else if (clickTime > DCLICK_TIME) {
            waitDClick = false;
            // A left click counts if the pointer is still near the press point. This also sorts
            // out a drag's release: ParseDrag has cleared isDragging by then, so the release
            // starts a wait here like a click's. The right button has no distance test.
            if (mouseType == 2) Queue(std::make_shared<IA_TwoPointClick>(m, m));
            else if (mouseType == 1 && glm::length(m - PressPos) < ClickThreshhold)
                Queue(std::make_shared<IA_OnePointClick>(m));
            mouseType = 0;
        }
        return;
    }
    const bool leftUp = Input::GetMouseButtonUp(BUTTON_LEFT);
    if (leftUp || Input::GetMouseButtonUp(BUTTON_RIGHT)) {
        waitDClick = true;
        clickTime = 0.0f;
        // From here mouseType holds the released button until the wait ends. ParseDrag can reuse
        // the field because a drag cancels the wait.
        mouseType = leftUp ? 1 : 2;
    }
}

// Serves both phone platforms and queues at most one action per call, chosen by the number of
// touches.
void InputManager::ParseIOSInput() {
    const int32_t n = engine::Input::touchCount();
    if (n == 3) {
        // Queued again on each frame that reads three touches.
        Queue(std::make_shared<IA_ShowDebugTool>());
    } else if (n == 2) {
        const engine::Touch t0 = engine::Input::GetTouch(0), t1 = engine::Input::GetTouch(1);
        auto ending = [](const engine::Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        };
        // One finger must be moving while the other is not lifting, so the frame that ends a pinch
        // is not taken for more of it.
        if ((t0.phase == TouchPhase::Moved && !ending(t1)) || (t1.phase == TouchPhase::Moved && !ending(t0))) {
            // Movement of a pixel or less by both fingers is ignored as jitter.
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
            // Sent once, after a reported pinch; with the flag cleared, lifting the second finger
            // does not send it again.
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
                // The threshold applies to the start of a drag. After that even the smallest move
                // is reported, also back near the press point.
                if (isTouchMoved || glm::length(t.position - PressPos) >= ClickThreshhold) {
                    // Carries this frame's delta, so the distance covered before the threshold was
                    // reached is not included.
                    Queue(std::make_shared<IA_OnePointDrag>(t.deltaPosition, t.deltaTime, t.position));
                    isTouchMoved = true;
                }
                break;
            case TouchPhase::Ended:
                // A touch that has dragged ends as a drag, even if it is lifted where it began.
                if (isTouchMoved) {
                    Queue(std::make_shared<IA_OnePointDragExit>(t.position));
                    isTouchMoved = false;
                } else if (t.tapCount == 1) {
                    // The engine counts the taps, so there is no waiting as with the mouse: a
                    // first tap is sent at once, and a double tap can arrive as a click followed
                    // by a double click.
                    if (glm::length(t.position - PressPos) <= ClickThreshhold)
                        Queue(std::make_shared<IA_OnePointClick>(t.position));
                } else if (t.tapCount == 2) {
                    Queue(std::make_shared<IA_OnePointDoubleClick>(t.position));
                }
                break;
            default: break;
        }
    }
}
