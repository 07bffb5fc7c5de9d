#pragma once
// Awaited tasks. A task is eager: its body runs inside the call up to the first
// await that is not complete, and awaiting a complete task goes on at once.
// It is unowned: a task nobody awaits runs to its end and frees itself. An
// exception goes to whoever awaits; when nobody ever does, it is logged at error.
// Completion resumes the awaiters at once, in the order they began to wait;
// the waits below resume in the task phase of a later frame.
#include "engine/core/TaskScheduler.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace detail {

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    bool completed = false;
    bool observed = false;
    std::exception_ptr error;

    struct Continuation {
        std::coroutine_handle<> frame;
        TaskFrameNode* node = nullptr;  // set when the awaiter is a task frame
        std::function<void()> fn;
    };

    void AddAwaiter(std::coroutine_handle<> h, TaskFrameNode* node);
    void AddCallback(std::function<void()> fn);
    void RemoveAwaiter(TaskFrameNode* node);
    // Marks the task complete and hands back who waits, to be run with RunContinuations.
    std::vector<Continuation> MarkCompleted();
    static void RunContinuations(std::vector<Continuation>& c);
    // Who can still complete the task: a running frame or a completion source.
    void AddProducer() { ++producers_; }
    void ReleaseProducer();

private:
    // Nothing can complete the task any more: the frames that wait on it are freed.
    void Orphan();
    std::vector<Continuation> continuations_;
    int producers_ = 0;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};
template <>
class TaskState<void> : public TaskStateBase {};

template <class T>
class TaskPromise;

template <class T>
struct TaskPromiseBase : TaskFrameNode {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    TaskPromiseBase() {
        TaskScheduler::Current().Register(this);
        state->AddProducer();
    }
    ~TaskPromiseBase() {
        if (awaitedState) awaitedState->RemoveAwaiter(this);
        TaskScheduler::Current().Unregister(this);
        auto keep = state;  // orphaning may run the last reference's destructor
        keep->ReleaseProducer();
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto st = h.promise().state;
            auto waiting = st->MarkCompleted();
            h.destroy();  // the frame is done before its awaiters go on
            TaskStateBase::RunContinuations(waiting);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
    Task<T> get_return_object();
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() {}
};

template <class P>
TaskFrameNode* NodeOf(std::coroutine_handle<P> h) {
    if constexpr (std::is_base_of_v<TaskFrameNode, P>) return &h.promise();
    else return nullptr;
}

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> st;
    bool await_ready() const noexcept { return !st || st->completed; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        TaskFrameNode* node = NodeOf(h);
        st->AddAwaiter(h, node);
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            if (!st) return;
            st->observed = true;
            if (st->error) std::rethrow_exception(st->error);
        } else {
            if (!st) return T{};
            st->observed = true;
            if (st->error) std::rethrow_exception(st->error);
            return *st->value;
        }
    }
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    // An empty task reads as complete (with a default value).
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> st) : st_(std::move(st)) {}

    template <class U = T>
    requires(!std::is_void_v<T>) static Task FromResult(U&& v) {
        auto st = std::make_shared<detail::TaskState<T>>();
        st->value.emplace(std::forward<U>(v));
        st->completed = true;
        return Task(std::move(st));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto st = std::make_shared<detail::TaskState<T>>();
        st->completed = true;
        return Task(std::move(st));
    }
    static Task FromException(std::exception_ptr e) {
        auto st = std::make_shared<detail::TaskState<T>>();
        st->error = e;
        st->completed = true;
        return Task(std::move(st));
    }

    bool Valid() const { return st_ != nullptr; }
    bool IsCompleted() const { return !st_ || st_->completed; }
    bool IsFaulted() const { return st_ && st_->completed && st_->error; }
    // The exception of a faulted task (counts as observed).
    std::exception_ptr Exception() const {
        if (!st_) return nullptr;
        st_->observed = true;
        return st_->error;
    }
    // The result of a task that completed without an exception, else null.
    const T* Result() const requires(!std::is_void_v<T>) {
        if (!st_ || !st_->completed || st_->error) return nullptr;
        st_->observed = true;
        return &*st_->value;
    }
    // Runs fn when the task completes, at once when it has. Does not observe an exception.
    void OnCompleted(std::function<void()> fn) const {
        if (IsCompleted()) fn();
        else st_->AddCallback(std::move(fn));
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>{st_}; }

private:
    std::shared_ptr<detail::TaskState<T>> st_;
};

template <class T>
Task<T> detail::TaskPromiseBase<T>::get_return_object() {
    auto& promise = static_cast<TaskPromise<T>&>(*this);
    this->handle = std::coroutine_handle<TaskPromise<T>>::from_promise(promise);
    return Task<T>(this->state);
}

// Completes a task from outside (a reply, a loaded asset). When every copy of the
// source is gone and the task never completed, the frames awaiting it are freed.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : st_(std::make_shared<detail::TaskState<T>>()) { st_->AddProducer(); }
    TaskCompletionSource(const TaskCompletionSource& o) : st_(o.st_) { st_->AddProducer(); }
    TaskCompletionSource& operator=(const TaskCompletionSource& o) {
        if (this != &o) {
            auto old = std::move(st_);
            st_ = o.st_;
            st_->AddProducer();
            old->ReleaseProducer();
        }
        return *this;
    }
    ~TaskCompletionSource() {
        auto keep = st_;
        keep->ReleaseProducer();
    }

    Task<T> GetTask() const { return Task<T>(st_); }
    bool IsCompleted() const { return st_->completed; }

    // False (and nothing changes) when the task is complete already.
    template <class U = T>
    requires(!std::is_void_v<T>) bool TrySetResult(U&& v) {
        if (st_->completed) return false;
        st_->value.emplace(std::forward<U>(v));
        Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (st_->completed) return false;
        Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (st_->completed) return false;
        st_->error = e;
        Finish();
        return true;
    }

private:
    void Finish() {
        auto keep = st_;
        auto waiting = keep->MarkCompleted();
        detail::TaskStateBase::RunContinuations(waiting);
    }
    std::shared_ptr<detail::TaskState<T>> st_;
};

// Waits inside a task. Each resumes in the task phase of a later frame.
struct NextFrameAwaiter {
    int64_t frames = 1;
    bool await_ready() const noexcept { return frames <= 0; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}
};
struct DelayAwaiter {
    double seconds = 0.0;
    bool realtime = false;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<detail::TaskFrameNode, P>, "engine waits are awaited in tasks");
        TaskScheduler::Current().ResumeAtTime(&h.promise(), seconds, realtime);
    }
    void await_resume() const noexcept {}
};

// The next frame's task phase.
inline NextFrameAwaiter NextFrame() { return NextFrameAwaiter{1}; }
// The task phase n frames on (n 0 or less: goes on at once).
inline NextFrameAwaiter DelayFrames(int32_t n) { return NextFrameAwaiter{n}; }
// Engine seconds (scaled by Time::timeScale), resumed in a later frame.
inline DelayAwaiter DelaySeconds(float seconds) { return DelayAwaiter{seconds, false}; }
// Real seconds, not scaled.
inline DelayAwaiter DelayRealSeconds(float seconds) { return DelayAwaiter{seconds, true}; }

}  // namespace engine

#include "engine/core/Time.h"

template <class P>
void engine::NextFrameAwaiter::await_suspend(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<detail::TaskFrameNode, P>, "engine waits are awaited in tasks");
    TaskScheduler::Current().ResumeAtFrame(&h.promise(), Time::frameCount + frames);
}
