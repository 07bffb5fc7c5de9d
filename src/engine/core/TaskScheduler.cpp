/*
 * Runs callbacks and resumes coroutines on a per-frame phase. Ready requests sit in queue_, while
 * those waiting for a frame or a clock sit in timed_ until RunTaskPhase moves them across. Every
 * request takes the next number from seq_, which settles its place among the entries of a phase.
 * Apart from those two stores, Register and Unregister keep a linked list of live frames, which
 * Shutdown empties by destroying the head until none is left.
 */
#include "engine/core/TaskScheduler.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TaskScheduler& TaskScheduler::Current() { return runtime.Get<TaskScheduler>(Runtime::Slot::TaskScheduler); }

void TaskScheduler::Post(std::function<void()> fn) { queue_.push_back(Entry{++seq_, nullptr, std::move(fn)}); }

void TaskScheduler::ResumeNextPhase(detail::TaskFrameNode* node) {
    node->scheduled = true;
    queue_.push_back(Entry{++seq_, node, {}});
}

// A frame number already reached is due at the next scan of timed_, so a call made before this
// frame's phase can still resume in it.
void TaskScheduler::ResumeAtFrame(detail::TaskFrameNode* node, int64_t frame) {
    node->scheduled = true;
    timed_.push_back(Timed{Timed::Kind::Frame, frame, 0.0, Entry{++seq_, node, {}}});
}

void TaskScheduler::ResumeAtTime(detail::TaskFrameNode* node, double seconds, bool realtime) {
    node->scheduled = true;
    const double now = realtime ? Time::RealtimeAsDouble() : Time::TimeAsDouble();
    // The current frame number is stored beside the due time because RunTaskPhase wants a later
    // frame as well. A wait of 0 seconds made in frame 10 resumes in frame 11 at the earliest.
    timed_.push_back(Timed{realtime ? Timed::Kind::Realtime : Timed::Kind::Time, Time::frameCount,
                           now + std::max(0.0, seconds), Entry{++seq_, node, {}}});
}

void TaskScheduler::Run(Entry& e) {
    if (e.node) {
        // Cleared before resuming, since the coroutine may schedule itself again or finish and
        // free its node during the call.
        e.node->scheduled = false;
        e.node->handle.resume();
    } else if (e.fn) {
        e.fn();
    }
}

void TaskScheduler::RunTaskPhase() {
    // Waits that fell due join the queue in the order they were made.
    bool joined = false;
    for (auto it = timed_.begin(); it != timed_.end();) {
        bool due = false;
        switch (it->kind) {
            case Timed::Kind::Frame: due = Time::frameCount >= it->frame; break;
            case Timed::Kind::Time: due = Time::frameCount > it->frame && Time::TimeAsDouble() >= it->due; break;
            case Timed::Kind::Realtime:
                due = Time::frameCount > it->frame && Time::RealtimeAsDouble() >= it->due;
                break;
        }
        if (due) {
            queue_.push_back(std::move(it->entry));
            it = timed_.erase(it);
            joined = true;
        } else {
            ++it;
        }
    }
    // A wait numbered 3 that falls due now must run before a post numbered 7 already in the queue.
    if (joined)
        std::stable_sort(queue_.begin(), queue_.end(), [](const Entry& a, const Entry& b) { return a.seq < b.seq; });
    // What is posted while the phase runs waits for the next frame.
    std::size_t n = queue_.size();
    while (n-- > 0 && !queue_.empty()) {
        // The entry leaves the queue before it runs, because the callback may add or erase
        // entries. Erasures are also why the loop tests for an empty queue besides counting.
        Entry e = std::move(queue_.front());
        queue_.pop_front();
        Run(e);
    }
}

void TaskScheduler::Register(detail::TaskFrameNode* node) {
    node->prev = nullptr;
    node->next = head_;
    if (head_) head_->prev = node;
    head_ = node;
    ++live_;
}

void TaskScheduler::Unregister(detail::TaskFrameNode* node) {
    if (node->scheduled) {
        // A frame freed while waiting here must never be resumed.
        auto gone = [node](const Entry& e) { return e.node == node; };
        queue_.erase(std::remove_if(queue_.begin(), queue_.end(), gone), queue_.end());
        timed_.erase(std::remove_if(timed_.begin(), timed_.end(), [&](const Timed& t) { return gone(t.entry); }),
                     timed_.end());
        node->scheduled = false;
    }
    if (node->prev) node->prev->next = node->next;
    else if (head_ == node) head_ = node->next;
    if (node->next) node->next->prev = node->prev;
    node->prev = node->next = nullptr;
    --live_;
}

void TaskScheduler::Shutdown() {
    // Dropped first, so queued functions are released uncalled and Unregister finds nothing to
    // search as each frame goes.
    queue_.clear();
    timed_.clear();
    // Freeing one frame can free the frames that waited on it; each leaves the list.
    while (head_) head_->handle.destroy();
}

}  // namespace engine
