/*
 * Blends a value of type T between two ends by picking the TweenLerp, TweenAdd and TweenSub
 * overloads for T; a new value type needs all three, since the virtual methods here use them.
 * Startup settles the start value, Apply writes the blend through the setter, and Advance moves
 * both ends on. These are protected hooks of Tween, so callers only set the tween up.
 */
#pragma once
// A tween of one value through a getter and a setter: floats, vectors,
// colours and rectangles. The start is read when the delay is over.
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

// No overload clamps t: from 0 to 10, an eased 1.1 gives 11, so an easing may overshoot the end.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 TweenLerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
inline Rect TweenLerp(const Rect& a, const Rect& b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.width, b.width, t),
            TweenLerp(a.height, b.height, t)};
}
inline float TweenAdd(float a, float d) { return a + d; }
inline Vector2 TweenAdd(const Vector2& a, const Vector2& d) { return a + d; }
inline Vector3 TweenAdd(const Vector3& a, const Vector3& d) { return a + d; }
inline Color TweenAdd(const Color& a, const Color& d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }
inline Rect TweenAdd(const Rect& a, const Rect& d) {
    return {a.x + d.x, a.y + d.y, a.width + d.width, a.height + d.height};
}
inline float TweenSub(float a, float b) { return a - b; }
inline Vector2 TweenSub(const Vector2& a, const Vector2& b) { return a - b; }
inline Vector3 TweenSub(const Vector3& a, const Vector3& b) { return a - b; }
inline Color TweenSub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Rect TweenSub(const Rect& a, const Rect& b) {
    return {a.x - b.x, a.y - b.y, a.width - b.width, a.height - b.height};
}

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // Starts from this value instead of the getter's.
    ValueTween& From(T start) {
        start_ = start;
        // Without this flag Startup would replace the given start with the getter's value.
        fixedStart_ = true;
        return *this;
    }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        // With neither From nor a getter, the start stays the value-initialised T.
        if (!fixedStart_ && get_) start_ = get_();
    }
    void Apply(float eased, int32_t) override {
        if (set_) set_(TweenLerp(start_, end_, eased));
    }
    void Advance() override {
        // Moves the range on by its own length: 2 to 5 becomes 5 to 8, then 8 to 11. The
        // difference must be taken before start_ changes.
        const T d = TweenSub(end_, start_);
        start_ = end_;
        end_ = TweenAdd(end_, d);
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    bool fixedStart_ = false;
};

}  // namespace engine
