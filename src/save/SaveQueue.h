#pragma once
// When the save files reach the disk. The game asks for a save after every
// change; inside a frame the file's state is taken at the frame's end, so many
// requests in one frame give one write of the latest state. With a minimum
// interval (the virtual clock, where a game day passes in a fraction of a
// second) a file is written at most once per interval of wall time, and never
// sooner after its last write than four times what that write took, nor after
// the last frame end that wrote files than four times what those writes took
// together (so a slow disk spends at most a fifth of the wall time writing): the state
// taken at the last request's frame end waits, replaced by any later one, and
// is written at the first frame end after the interval, or at once by
// `WriteAllNow` (a run's end, a state change, a pause). What a file holds so
// never depends on when it reached the disk. Outside a frame a request is
// written at once. The queue, its counts and its settings belong to the current
// engine and go with it; with no engine current a request is written at once,
// uncounted, and the settings read as their defaults.
//
// On a disk other threads may use, a frame end does not wait for it: the file
// work of a flushed write (the bytes are taken already) goes to one worker
// thread, which writes the temporary file, flushes it and renames it into place,
// in the order asked. A file whose write is on the worker is not written again
// until that one landed; its latest state waits meanwhile, as on the interval
// (where the worker's time counts as the write's). A failure is reported on the
// game thread at a later frame end. Whatever reads or
// removes save files first writes what waits (`WriteAllNow`), and that waits for
// the worker too.
#include "engine/fs/BackgroundWriter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class SaveQueue {
public:
    // Writes a file (or a set of files written together) from the bytes it
    // holds; false when it could not (it reports the failure itself).
    using Write = std::function<bool()>;
    // Takes the state to be saved now and returns the write of it; an empty
    // write when the state could not be taken (it reports that itself).
    using Capture = std::function<Write()>;

    // Asks for `paths` to be written from what `capture` takes; the first path
    // names the request, so a later request for it replaces a waiting one.
    // Returns the write's result when it ran at once, true when it waits.
    static bool Request(const std::vector<std::string>& paths, Capture capture);
    // Writes every waiting request now, after the worker's writes landed.
    static void WriteAllNow();
    // Called by a write while it runs: hands its file work to the worker and returns true when
    // this write may go there (a frame end's, on a file system other threads may use), `done` to follow on the game thread with the job's error text (empty: written).
    // Otherwise waits for the worker's writes and returns false: the caller writes at once.
    static bool WriteInBackground(engine::BackgroundWriter::Job job, engine::BackgroundWriter::Done done);
    // Forgets the waiting requests of files below `folder` (a slot being cleared).
    static void Drop(const std::string& folder);
    static bool HasPending();

    // 0 (the default, the wall clock): every frame's requests at its end.
    static void SetMinIntervalMs(int64_t ms);
    static int64_t MinIntervalMs();
    // The wall clock in milliseconds; a test hands in its own. Null: the steady clock.
    static void SetWallClock(std::function<int64_t()> nowMs);

    // Requests per file path, counted whether or not they reached the disk yet.
    static const std::map<std::string, int64_t>& Requests();
    // Forgets the current engine's waiting requests, counts, write times and the settings above.
    static void Reset();

private:
    static void OnFrameEnd();
    static void ScheduleFrameEnd();
};
