#pragma once
// A sound clip known by name, with its length. The headless build has no
// samples; a clip is its name and how long it plays.
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // A clip whose data failed to load cannot play.
    bool readyToPlay() const { return ready_; }
    void SetReady(bool ready) { ready_ = ready; }

private:
    std::string name_;
    float length_ = 0.0f;
    bool ready_ = true;
};

}  // namespace engine
