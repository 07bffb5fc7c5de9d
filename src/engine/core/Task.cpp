/*
 * Tracks who waits on a task and what becomes of them. Waiters gather in one list until
 * MarkCompleted hands them out to be resumed or, when the last producer goes without completing,
 * Orphan frees the waiting task frames. Such a frame points back at its task through awaitedState,
 * which is cleared whenever the frame leaves the list.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine::detail {

TaskStateBase::~TaskStateBase() {
    if (!error || observed) return;
    // Nobody awaited the task: the exception would vanish, so the log keeps it.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) { Log::Error("Task exception nobody awaited: {}", e.what()); } catch (...) {
        Log::Error("Task exception nobody awaited: unknown exception");
    }
}

void TaskStateBase::AddAwaiter(std::coroutine_handle<> h, TaskFrameNode* node) {
    if (node) node->awaitedState = this;
    continuations_.push_back(Continuation{h, node, {}});
}

void TaskStateBase::AddCallback(std::function<void()> fn) {
    continuations_.push_back(Continuation{{}, nullptr, std::move(fn)});
}

void TaskStateBase::RemoveAwaiter(TaskFrameNode* node) {
    continuations_.erase(std::remove_if(continuations_.begin(), continuations_.end(),
                                        [node](const Continuation& c) { return c.node == node; }),
                         continuations_.end());
    node->awaitedState = nullptr;
}

std::vector<TaskStateBase::Continuation> TaskStateBase::MarkCompleted() {
    completed = true;
    std::vector<Continuation> c;
    // Moved out so the caller can run them without touching this state, which a resumed frame may
    // release.
    c.swap(continuations_);
    // With the link cleared, a frame's destructor does not call RemoveAwaiter on this state.
    for (auto& k : c)
        if (k.node) k.node->awaitedState = nullptr;
    return c;
}

void TaskStateBase::RunContinuations(std::vector<Continuation>& c) {
    for (auto& k : c) {
        if (k.frame) k.frame.resume();
        else if (k.fn) k.fn();
    }
}

void TaskStateBase::ReleaseProducer() {
    // Two copies of a completion source count as two producers: dropping the first changes
    // nothing, dropping the second orphans an unfinished task.
    if (--producers_ == 0 && !completed) Orphan();
}

void TaskStateBase::Orphan() {
    std::vector<Continuation> c;
    c.swap(continuations_);
    for (auto& k : c) {
        if (k.node) {
            k.node->awaitedState = nullptr;
            k.frame.destroy();  // frees in turn whatever waited on that frame's task
        }
        // Plain callbacks and foreign coroutines are dropped: they belong to their owners.
    }
}

}  // namespace engine::detail
