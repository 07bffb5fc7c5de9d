#pragma once
// File work done off the game thread: one worker runs the jobs in the order they were
// handed in, each touching only files (bytes already encoded, written, flushed and
// renamed through a file system that may be used from another thread). What a job
// reports is handed back to the game thread when it asks, so logging, toasts and
// every rule stay on the one game thread.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class BackgroundWriter {
public:
    // Runs on the worker; returns an error text, empty when the work was done.
    using Job = std::function<std::string()>;
    // Runs on the thread that calls Complete or Drain, with the job's error text.
    using Done = std::function<void(const std::string& error)>;

    BackgroundWriter() = default;
    // Waits for the jobs handed in; their completions are dropped.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(Job job, Done done);
    // Runs the completions of the jobs finished so far, in order; returns how many are still to finish.
    size_t Complete();
    // Waits for every job handed in, then runs their completions.
    void Drain();
    // Jobs handed in whose completions have not run yet.
    size_t Pending() const;

private:
    struct Finished {
        Done done;
        std::string error;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<Job, Done>> jobs_;
    std::vector<Finished> finished_;
    bool running_ = false;  // the worker is inside a job
    bool stopping_ = false;
    size_t pending_ = 0;  // touched by the caller's thread only
    std::thread worker_;
};

}  // namespace engine
