#include "engine/audio/AudioLog.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Kept by the engine that plays the scene: a play with no engine current is not heard.
struct HeardPlays {
    std::vector<AudioLog::Entry> entries;
};
}  // namespace

void AudioLog::Record(Entry e) {
    if (auto* p = Engine::CurrentOwned<HeardPlays>()) p->entries.push_back(std::move(e));
}

const std::vector<AudioLog::Entry>& AudioLog::Plays() {
    static const std::vector<Entry> kNone;
    const HeardPlays* p = Engine::CurrentFound<HeardPlays>();
    return p ? p->entries : kNone;
}

void AudioLog::Clear() {
    if (auto* p = Engine::CurrentFound<HeardPlays>()) p->entries.clear();
}

}  // namespace engine
