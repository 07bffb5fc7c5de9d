#pragma once
// Frame-stepped routines owned by a component: a coroutine that yields waits
// (co_yield WaitForSeconds{1.5f}; co_yield nullptr for the next frame). The
// engine steps them in the routine phase and frees their frames when they end,
// are stopped, or lose their component.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

struct WaitForNextFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};  // engine seconds, scaled
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};  // real seconds
struct WaitForFixedUpdate {};  // after the next fixed step
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        enum class Wait { None, NextFrame, Seconds, Realtime, FixedStep, Until, While, Child };
        Wait wait = Wait::None;
        int64_t frame = 0;  // the frame of the yield
        double due = 0.0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;  // a nested routine, owned here
        bool childStarted = false;
        std::exception_ptr error;

        ~promise_type();
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Started by StartRoutine, which runs it to its first yield at once.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t);
        std::suspend_always yield_value(WaitForNextFrame);
        std::suspend_always yield_value(WaitForSeconds w);
        std::suspend_always yield_value(WaitForSecondsRealtime w);
        std::suspend_always yield_value(WaitForFixedUpdate);
        std::suspend_always yield_value(WaitUntil w);
        std::suspend_always yield_value(WaitWhile w);
        // Waits for a nested routine, which starts at once.
        std::suspend_always yield_value(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    void Reset();

    // Engine side: runs the routine while its waits are over; true once it has ended.
    // `fixedStep` is true right after a fixed step. An exception ends it and is logged.
    bool Step(bool fixedStep, const char* owner);
    // Runs it to its first yield.
    bool Begin(const char* owner);

private:
    Handle h_;
};

}  // namespace engine
