/*
 * Turns input events that arrive at any moment into a state that holds still for a whole frame.
 * The event methods only append to two queues, one for touches and one for mouse and keyboard.
 * BeginFrame empties both, mouse and keyboard first, and the getters read only what it produced.
 * Everything lives in the runtime's Input slot, so Reset drops the queues together with the
 * current state.
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>
#include <set>

namespace engine {

namespace {
struct Event {
    enum Kind { Begin, Move, End } kind;
    int32_t finger;
    Vector2 pos;
};
// One queued mouse or keyboard event. The code is a button number or a key code depending on kind;
// pos counts only for Position and amount only for Scroll.
struct DeskEvent {
    enum Kind { Position, ButtonDown, ButtonUp, Scroll, KeyDown, KeyUp } kind;
    int32_t code = 0;
    Vector2 pos{0.0f};
    float amount = 0.0f;
};
constexpr int32_t kButtons = 3;
// touches and changedAt run in parallel and must be pushed and erased at the same index. held and
// keys last across frames, while down, up, scroll, keysDown and keysUp describe a single frame. A
// negative lastTapTime means no finger has lifted yet.
struct State {
    std::vector<Touch> touches;
    std::vector<DeskEvent> deskQueued;
    Vector2 mouse{0.0f};
    bool held[kButtons] = {}, down[kButtons] = {}, up[kButtons] = {};
    float scroll = 0.0f;
    std::set<int32_t> keys, keysDown, keysUp;
    std::vector<float> changedAt;  // engine time of each touch's last change
    std::vector<Event> queued;
    float lastTapTime = -1.0f;
    Vector2 lastTapPos{0.0f};
    int32_t lastTapCount = 0;
};
State& S() { return runtime.Get<State>(Runtime::Slot::Input); }
constexpr float kMultiTapSeconds = 0.3f;
constexpr float kMultiTapPixels = 40.0f;
}  // namespace

int32_t Input::touchCount() { return static_cast<int32_t>(S().touches.size()); }

Touch Input::GetTouch(int32_t index) {
    // An index out of range gives a default Touch, whose phase reads Began, so bound the index by
    // touchCount first.
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int32_t>(t.size()) ? t[index] : Touch{};
}

void Input::BeginTouch(int32_t fingerId, Vector2 position) { S().queued.push_back({Event::Begin, fingerId, position}); }
void Input::MoveTouch(int32_t fingerId, Vector2 position) { S().queued.push_back({Event::Move, fingerId, position}); }
void Input::EndTouch(int32_t fingerId, Vector2 position) { S().queued.push_back({Event::End, fingerId, position}); }

void Input::SetMousePosition(Vector2 position) { S().deskQueued.push_back({DeskEvent::Position, 0, position}); }
void Input::PressMouseButton(int32_t button) { S().deskQueued.push_back({DeskEvent::ButtonDown, button}); }
void Input::ReleaseMouseButton(int32_t button) { S().deskQueued.push_back({DeskEvent::ButtonUp, button}); }
void Input::ScrollMouse(float amount) { S().deskQueued.push_back({DeskEvent::Scroll, 0, Vector2(0.0f), amount}); }
void Input::PressKey(int32_t keyCode) { S().deskQueued.push_back({DeskEvent::KeyDown, keyCode}); }
void Input::ReleaseKey(int32_t keyCode) { S().deskQueued.push_back({DeskEvent::KeyUp, keyCode}); }

namespace {
bool ButtonOk(int32_t b) { return b >= 0 && b < kButtons; }
// Clears the one-frame flags, then replays the queue in order. A press and a release of button 0
// in the same batch leave held[0] false but down[0] and up[0] both true, so a quick click still
// shows.
void ApplyDesk(State& s) {
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.scroll = 0.0f;
    s.keysDown.clear();
    s.keysUp.clear();
    auto queued = std::move(s.deskQueued);
    s.deskQueued.clear();
    for (const DeskEvent& e : queued) {
        switch (e.kind) {
            case DeskEvent::Position: s.mouse = e.pos; break;
            case DeskEvent::ButtonDown:
                // Only the step from released to held counts: a repeated press raises no second
                // down.
                if (ButtonOk(e.code) && !s.held[e.code]) s.held[e.code] = s.down[e.code] = true;
                break;
            case DeskEvent::ButtonUp:
                if (ButtonOk(e.code) && s.held[e.code]) s.held[e.code] = false, s.up[e.code] = true;
                break;
            case DeskEvent::Scroll: s.scroll += e.amount; break;
            case DeskEvent::KeyDown:
                // insert tells whether the key was new, so a key that repeats while held is not
                // reported as down again.
                if (e.code != 0 && s.keys.insert(e.code).second) s.keysDown.insert(e.code);
                break;
            case DeskEvent::KeyUp:
                if (s.keys.erase(e.code)) s.keysUp.insert(e.code);
                break;
        }
    }
}
}  // namespace

Vector2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int32_t button) { return ButtonOk(button) && S().held[button]; }
bool Input::GetMouseButtonDown(int32_t button) { return ButtonOk(button) && S().down[button]; }
bool Input::GetMouseButtonUp(int32_t button) { return ButtonOk(button) && S().up[button]; }
float Input::GetAxis(const char* axisName) {
    return axisName && std::strcmp(axisName, "Mouse ScrollWheel") == 0 ? S().scroll : 0.0f;
}
bool Input::GetKey(int32_t keyCode) { return S().keys.count(keyCode) != 0; }
bool Input::GetKeyDown(int32_t keyCode) { return S().keysDown.count(keyCode) != 0; }
bool Input::GetKeyUp(int32_t keyCode) { return S().keysUp.count(keyCode) != 0; }
bool Input::anyKey() {
    const State& s = S();
    return !s.keys.empty() || s.held[0] || s.held[1] || s.held[2];
}
bool Input::anyKeyDown() {
    const State& s = S();
    return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}

void Input::BeginFrame() {
    State& s = S();
    ApplyDesk(s);
    const float now = Time::unscaledTime;
    // Lifted touches leave; the rest hold still until an event says otherwise.
    for (std::size_t i = s.touches.size(); i-- > 0;) {
        Touch& t = s.touches[i];
        // Walking from the back keeps the indexes still to be visited valid after an erase.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            s.touches.erase(s.touches.begin() + static_cast<std::ptrdiff_t>(i));
            s.changedAt.erase(s.changedAt.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = Vector2(0.0f);
        }
    }
    auto find = [&](int32_t id) -> int {
        for (std::size_t i = 0; i < s.touches.size(); ++i)
            if (s.touches[i].fingerId == id) return static_cast<int>(i);
        return -1;
    };
    auto queued = std::move(s.queued);
    s.queued.clear();
    for (const Event& e : queued) {
        int i = find(e.finger);
        if (e.kind == Event::Begin) {
            if (i >= 0) continue;
            Touch t;
            t.fingerId = e.finger;
            t.position = e.pos;
            // The time runs from the last lift to this begin. After a lift at 1.0 s with count 1,
            // a begin at 1.2 s within 40 pixels counts 2; one at 1.4 s starts again at 1.
            const bool again = s.lastTapTime >= 0.0f && now - s.lastTapTime <= kMultiTapSeconds &&
                glm::length(e.pos - s.lastTapPos) <= kMultiTapPixels;
            t.tapCount = again ? s.lastTapCount + 1 : 1;
            s.touches.push_back(t);
            s.changedAt.push_back(now);
            continue;
        }
        // A move or lift of a finger that has no touch is dropped.
        if (i < 0) continue;
        Touch& t = s.touches[static_cast<std::size_t>(i)];
        // Several moves in one batch add up: from x 10 to 13 to 18 the frame's delta is 8, not 5.
        t.deltaPosition = t.deltaPosition + (e.pos - t.position);
        t.position = e.pos;
        t.deltaTime = now - s.changedAt[static_cast<std::size_t>(i)];
        s.changedAt[static_cast<std::size_t>(i)] = now;
        if (e.kind == Event::Move) {
            // A touch that begins and moves in one batch stays Began, so readers do not miss its
            // start. A lift in that batch still turns it to Ended.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Ended;
            s.lastTapTime = now;
            s.lastTapPos = e.pos;
            s.lastTapCount = t.tapCount;
        }
    }
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
