#include "engine/core/Input.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

namespace {
struct Event {
    enum Kind { Begin, Move, End } kind;
    int32_t finger;
    Vector2 pos;
};
struct State {
    std::vector<Touch> touches;
    std::vector<float> changedAt;  // engine time of each touch's last change
    std::vector<Event> queued;
    float lastTapTime = -1.0f;
    Vector2 lastTapPos{0.0f};
    int32_t lastTapCount = 0;
};
State& S() {
    static State s;
    return s;
}
constexpr float kMultiTapSeconds = 0.3f;
constexpr float kMultiTapPixels = 40.0f;
}  // namespace

int32_t Input::touchCount() { return static_cast<int32_t>(S().touches.size()); }

Touch Input::GetTouch(int32_t index) {
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int32_t>(t.size()) ? t[index] : Touch{};
}

void Input::BeginTouch(int32_t fingerId, Vector2 position) { S().queued.push_back({Event::Begin, fingerId, position}); }
void Input::MoveTouch(int32_t fingerId, Vector2 position) { S().queued.push_back({Event::Move, fingerId, position}); }
void Input::EndTouch(int32_t fingerId, Vector2 position) { S().queued.push_back({Event::End, fingerId, position}); }

void Input::BeginFrame() {
    State& s = S();
    const float now = Time::unscaledTime;
    // Lifted touches leave; the rest hold still until an event says otherwise.
    for (std::size_t i = s.touches.size(); i-- > 0;) {
        Touch& t = s.touches[i];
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
            const bool again = s.lastTapTime >= 0.0f && now - s.lastTapTime <= kMultiTapSeconds &&
                               glm::length(e.pos - s.lastTapPos) <= kMultiTapPixels;
            t.tapCount = again ? s.lastTapCount + 1 : 1;
            s.touches.push_back(t);
            s.changedAt.push_back(now);
            continue;
        }
        if (i < 0) continue;
        Touch& t = s.touches[static_cast<std::size_t>(i)];
        t.deltaPosition = t.deltaPosition + (e.pos - t.position);
        t.position = e.pos;
        t.deltaTime = now - s.changedAt[static_cast<std::size_t>(i)];
        s.changedAt[static_cast<std::size_t>(i)] = now;
        if (e.kind == Event::Move) {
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
