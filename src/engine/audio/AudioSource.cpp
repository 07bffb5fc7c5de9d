/*
 * Works out playback from the real-time clock without making sound. Play notes the start time, and
 * isPlaying and time compare it with the clock when asked, so no update step is needed to end a
 * clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::Play() {
    // Without a clip nothing changes and nothing is recorded. With one, a repeated Play starts the
    // time again from zero.
    if (!clip) return;
    playing_ = true;
    startedAt_ = Time::RealtimeAsDouble();
    AudioLog::Record({clip->name(), loop, volume});
}

void AudioSource::Stop() { playing_ = false; }

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    // Tested before the length, so a looping source plays until Stop and its time() keeps growing
    // past the clip's length.
    if (loop) return true;
    // A clip of 2 seconds started at 10.0 still plays at 11.9 and has ended at 12.0.
    return Time::RealtimeAsDouble() - startedAt_ < static_cast<double>(clip->length());
}

float AudioSource::time() const {
    return isPlaying() ? static_cast<float>(Time::RealtimeAsDouble() - startedAt_) : 0.0f;
}

}  // namespace engine
