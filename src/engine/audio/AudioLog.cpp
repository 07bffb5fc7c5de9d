#include "engine/audio/AudioLog.h"

namespace engine {

namespace {
std::vector<AudioLog::Entry>& Entries() {
    static std::vector<AudioLog::Entry> e;
    return e;
}
}  // namespace

void AudioLog::Record(Entry e) { Entries().push_back(std::move(e)); }
const std::vector<AudioLog::Entry>& AudioLog::Plays() { return Entries(); }
void AudioLog::Clear() { Entries().clear(); }

}  // namespace engine
