/*
 * Runs jobs one at a time, in the order submitted, on a worker thread, and reports their results
 * on the thread that calls Complete or Drain. Submit queues a job, Run executes it and moves its
 * callback and error text to finished_, and Complete calls the callbacks.
 */
#include "engine/fs/BackgroundWriter.h"

namespace engine {

BackgroundWriter::~BackgroundWriter() {
    {
        std::unique_lock lock(mutex_);
        // Queued jobs are still run before the worker is stopped, but callbacks not yet collected
        // are not called.
        idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void BackgroundWriter::Submit(Job job, Done done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back(std::move(job), std::move(done));
        // Started with the first job: a game that never writes in the background has no worker.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    ++pending_;
    wake_.notify_one();
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Awake with an empty queue means stopping_ is set.
        if (jobs_.empty()) return;
        auto [job, done] = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = true;
        // Unlocked so that Submit need not wait for a slow job; running_ tells waiters that an
        // empty queue is not yet idle.
        lock.unlock();
        std::string error = job ? job() : std::string();
        lock.lock();
        running_ = false;
        finished_.push_back({std::move(done), std::move(error)});
        idle_.notify_all();
    }
}

size_t BackgroundWriter::Complete() {
    std::vector<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but called outside it, so a callback may Submit again without
        // deadlock.
        finished.swap(finished_);
    }
    pending_ -= finished.size();
    for (Finished& f : finished)
        if (f.done) f.done(f.error);
    return pending_;
}

void BackgroundWriter::Drain() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
    }
    // Jobs submitted by these callbacks are not waited for.
    Complete();
}

size_t BackgroundWriter::Pending() const { return pending_; }

}  // namespace engine
