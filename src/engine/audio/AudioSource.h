#pragma once
// A playing voice on a scene object. It plays its clip for the clip's length
// in real time (or until stopped when looping); each Play is recorded.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds since the last Play (0 when stopped).
    float time() const;

private:
    bool playing_ = false;
    double startedAt_ = 0.0;
};

}  // namespace engine
