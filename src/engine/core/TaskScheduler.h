#pragma once
// Where awaited tasks wait: resumptions run on the main thread in the task
// phase of the frame, first in, first out. It also knows every task frame that
// has not finished, so it can free them all at shutdown.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {

namespace detail {
class TaskStateBase;
// Every running task frame is one of these (its promise derives from it).
struct TaskFrameNode {
    TaskFrameNode* prev = nullptr;
    TaskFrameNode* next = nullptr;
    std::coroutine_handle<> handle;
    TaskStateBase* awaitedState = nullptr;  // the task this frame waits on, if any
    bool scheduled = false;  // waiting in the scheduler
};
}  // namespace detail

class TaskScheduler {
public:
    static TaskScheduler& Current();

    // Runs fn in the task phase: this frame's when posted before it, else the next's.
    void Post(std::function<void()> fn);
    // Suspended task frames waiting for a frame count or a time.
    void ResumeNextPhase(detail::TaskFrameNode* node);
    void ResumeAtFrame(detail::TaskFrameNode* node, int64_t frame);
    void ResumeAtTime(detail::TaskFrameNode* node, double seconds, bool realtime);

    // The task phase of a frame.
    void RunTaskPhase();
    // Frees every waiting and suspended task frame; nothing is resumed.
    void Shutdown();

    std::size_t LiveTaskCount() const { return live_; }
    std::size_t PendingCount() const { return queue_.size() + timed_.size(); }

    // Task frames call these.
    void Register(detail::TaskFrameNode* node);
    void Unregister(detail::TaskFrameNode* node);

private:
    struct Entry {
        uint64_t seq = 0;  // order of the request: the queue runs in this order
        detail::TaskFrameNode* node = nullptr;
        std::function<void()> fn;
    };
    struct Timed {
        enum class Kind { Frame, Time, Realtime } kind;
        int64_t frame = 0;  // frame of registration (Time kinds) or due frame (Frame kind)
        double due = 0.0;
        Entry entry;
    };
    void Run(Entry& e);

    std::deque<Entry> queue_;
    std::vector<Timed> timed_;
    detail::TaskFrameNode* head_ = nullptr;
    std::size_t live_ = 0;
    uint64_t seq_ = 0;
};

}  // namespace engine
