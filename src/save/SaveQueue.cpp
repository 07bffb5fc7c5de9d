#include "save/SaveQueue.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/fs/FileSystem.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <set>

namespace {
// A file's last write: when it ended and how long it took, in wall-clock milliseconds.
struct LastWrite {
    int64_t endMs = 0;
    int64_t costMs = 0;
    bool written = false;
};

struct Waiting {
    std::string key;
    SaveQueue::Capture capture;  // until the state is taken at the frame's end
    SaveQueue::Write write;  // after
    LastWrite* last = nullptr;  // its file's entry (map entries stay put), looked at every frame's end
};

// On the interval, a file waits at least this many times as long as its last
// write took: a slow disk (a flushed file on a busy one) spends at most a fifth
// of the wall time writing.
constexpr int64_t kWaitPerWriteCost = 4;

struct QueueState {
    std::vector<Waiting> waiting;  // in the order first asked for
    std::map<std::string, LastWrite> lastWrite;
    std::map<std::string, int64_t> requests;
    int64_t minIntervalMs = 0;
    std::function<int64_t()> wallClock;
    // The one frame-end call outstanding: the engine and the frame it was asked
    // in. It runs at the end of that frame or, asked for while frame-end calls
    // run, of the next; one not run by then was lost with its engine.
    const engine::Engine* scheduledEngine = nullptr;
    int64_t scheduledFrame = -1;
    // What a frame's end may skip: while no request came since the last look
    // and the wall clock is before the earliest time a waiting file falls due,
    // that look would take nothing and write nothing.
    bool unlooked = false;
    int64_t nextDueMs = 0;
    // On the interval, no file is written before this wall time: four times what
    // the last frame end's writes took together after they ended. Each file's own
    // wait alone would let five files each spend a fifth of the time writing.
    int64_t quietUntilMs = 0;
    // The worker of flushed writes, made with the first; the files whose write is on it; and the
    // file a frame end is writing now, while it may go there.
    std::unique_ptr<engine::BackgroundWriter> writer;
    std::set<std::string> onWorker;
    const std::string* backgroundKey = nullptr;
};

// Waits for the worker's writes and runs what follows them.
void FinishBackground(QueueState& q) {
    if (q.writer) q.writer->Drain();
}

// The queue of the engine that runs the frames: what waits, the counts and the
// settings go with that engine. With none current (between runs) there is no
// queue: a request is written at once and not counted.
QueueState* Q() { return engine::Engine::CurrentOwned<QueueState>(); }

int64_t NowMs() {
    const QueueState* q = Q();
    if (q && q->wallClock) return q->wallClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Due(const QueueState& q, const Waiting& w, int64_t now) {
    if (q.onWorker.count(w.key)) return false;
    if (q.minIntervalMs <= 0) return true;
    if (now < q.quietUntilMs) return false;
    const LastWrite& last = *w.last;
    return !last.written || now - last.endMs >= std::max(q.minIntervalMs, kWaitPerWriteCost * last.costMs);
}

// The earliest wall time at which `Due` holds for `w` (it holds from then on).
int64_t DueFromMs(const QueueState& q, const Waiting& w) {
    const LastWrite& last = *w.last;
    // Looked at again when its write on the worker lands.
    if (q.onWorker.count(w.key)) return std::numeric_limits<int64_t>::max();
    if (q.minIntervalMs <= 0) return std::numeric_limits<int64_t>::min();
    if (!last.written) return q.quietUntilMs;
    return std::max(q.quietUntilMs, last.endMs + std::max(q.minIntervalMs, kWaitPerWriteCost * last.costMs));
}

void Take(Waiting& w) {
    if (!w.capture) return;
    auto capture = std::move(w.capture);
    w.capture = nullptr;
    w.write = capture();
}

bool RunWrite(Waiting& w) {
    Take(w);
    const int64_t start = NowMs();
    const bool ok = w.write ? w.write() : false;
    const int64_t end = NowMs();
    *w.last = LastWrite{end, std::max<int64_t>(0, end - start), true};
    return ok;
}
}  // namespace

bool SaveQueue::Request(const std::vector<std::string>& paths, Capture capture) {
    if (paths.empty()) return false;
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) {
        LastWrite last;
        Waiting now{paths.front(), std::move(capture), nullptr, &last};
        return RunWrite(now);
    }
    auto& q = eng->Owned<QueueState>();
    for (const auto& p : paths) ++q.requests[p];
    const std::string& key = paths.front();
    auto it = std::find_if(q.waiting.begin(), q.waiting.end(), [&](const Waiting& w) { return w.key == key; });
    if (!eng->InFrame()) {
        FinishBackground(q);
        if (it != q.waiting.end()) q.waiting.erase(it);
        Waiting now{key, std::move(capture), nullptr, &q.lastWrite[key]};
        return RunWrite(now);
    }
    if (it != q.waiting.end()) {
        // The latest state replaces the waiting one.
        it->capture = std::move(capture);
        it->write = nullptr;
    } else {
        q.waiting.push_back({key, std::move(capture), nullptr, &q.lastWrite[key]});
    }
    q.unlooked = true;
    ScheduleFrameEnd();
    return true;
}

void SaveQueue::ScheduleFrameEnd() {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) return;
    auto& q = eng->Owned<QueueState>();
    const int64_t frame = engine::Time::frameCount;
    if (q.scheduledEngine == eng && frame >= q.scheduledFrame && frame <= q.scheduledFrame + 1) return;
    q.scheduledEngine = eng;
    q.scheduledFrame = frame;
    eng->CallAtFrameEnd([] { OnFrameEnd(); });
}

void SaveQueue::OnFrameEnd() {
    QueueState* found = Q();
    if (!found) return;
    auto& q = *found;
    q.scheduledEngine = nullptr;
    q.scheduledFrame = -1;
    // What landed since: its failure is reported, and its file's waiting state may go next.
    const bool onWorker = q.writer && q.writer->Complete() > 0;
    const int64_t now = NowMs();
    if (!q.unlooked && now < q.nextDueMs && (!q.waiting.empty() || onWorker)) {
        ScheduleFrameEnd();
        return;
    }
    q.unlooked = false;
    std::vector<Waiting> due;
    for (auto it = q.waiting.begin(); it != q.waiting.end();) {
        // The state of this frame's end, whenever it reaches the disk.
        Take(*it);
        if (Due(q, *it, now)) {
            due.push_back(std::move(*it));
            it = q.waiting.erase(it);
        } else {
            ++it;
        }
    }
    if (!due.empty()) {
        const int64_t start = NowMs();
        const bool background = engine::FileSystem::Current().ThreadSafe();
        for (auto& w : due) {
            q.backgroundKey = background ? &w.key : nullptr;
            RunWrite(w);
            q.backgroundKey = nullptr;
        }
        const int64_t end = NowMs();
        q.quietUntilMs = end + kWaitPerWriteCost * std::max<int64_t>(0, end - start);
    }
    if (q.waiting.empty()) {
        if (q.writer && q.writer->Pending() > 0) ScheduleFrameEnd();  // to hear from the worker
        return;
    }
    // The writes above do not touch what still waits; a request made by one is
    // looked at again (`unlooked`).
    q.nextDueMs = std::numeric_limits<int64_t>::max();
    for (const auto& w : q.waiting) q.nextDueMs = std::min(q.nextDueMs, DueFromMs(q, w));
    ScheduleFrameEnd();  // the next frame's end looks again
}

void SaveQueue::WriteAllNow() {
    QueueState* found = Q();
    if (!found) return;
    FinishBackground(*found);
    if (found->waiting.empty()) return;
    auto& q = *found;
    auto all = std::move(q.waiting);
    q.waiting.clear();
    for (auto& w : all) RunWrite(w);
}

bool SaveQueue::WriteInBackground(engine::BackgroundWriter::Job job, engine::BackgroundWriter::Done done) {
    QueueState* found = Q();
    if (!found) return false;
    auto& q = *found;
    if (!q.backgroundKey) {
        // A write at once comes after every write handed to the worker.
        FinishBackground(q);
        return false;
    }
    if (!q.writer) q.writer = std::make_unique<engine::BackgroundWriter>();
    const std::string key = *q.backgroundKey;
    q.onWorker.insert(key);
    // On the interval the file's next write waits four times what this one took on
    // the worker, as it would for a write on the game thread.
    auto costMs = std::make_shared<int64_t>(0);
    auto timed = [job = std::move(job), costMs] {
        const auto start = std::chrono::steady_clock::now();
        std::string error = job();
        *costMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        return error;
    };
    q.writer->Submit(std::move(timed), [&q, key, costMs, done = std::move(done)](const std::string& error) {
        q.onWorker.erase(key);
        LastWrite& last = q.lastWrite[key];
        last.costMs = std::max(last.costMs, *costMs);
        q.unlooked = true;
        if (done) done(error);
    });
    return true;
}

void SaveQueue::Drop(const std::string& folder) {
    QueueState* q = Q();
    if (!q) return;
    // A write on the worker could make the folder again after it was cleared.
    FinishBackground(*q);
    auto& w = q->waiting;
    w.erase(std::remove_if(w.begin(), w.end(),
                           [&](const Waiting& x) { return x.key.compare(0, folder.size(), folder) == 0; }),
            w.end());
}

bool SaveQueue::HasPending() {
    const QueueState* q = Q();
    return q && (!q->waiting.empty() || (q->writer && q->writer->Pending() > 0));
}

void SaveQueue::SetMinIntervalMs(int64_t ms) {
    if (QueueState* q = Q()) {
        q->minIntervalMs = std::max<int64_t>(ms, 0);
        q->unlooked = true;  // the due times change with it
    }
}
int64_t SaveQueue::MinIntervalMs() {
    const QueueState* q = Q();
    return q ? q->minIntervalMs : 0;
}
void SaveQueue::SetWallClock(std::function<int64_t()> nowMs) {
    if (QueueState* q = Q()) {
        q->wallClock = std::move(nowMs);
        q->unlooked = true;
    }
}
const std::map<std::string, int64_t>& SaveQueue::Requests() {
    static const std::map<std::string, int64_t> kNone;
    const QueueState* q = Q();
    return q ? q->requests : kNone;
}

void SaveQueue::Reset() {
    if (QueueState* q = Q()) {
        FinishBackground(*q);
        *q = QueueState{};
    }
}
