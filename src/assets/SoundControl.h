#pragma once
// The sound manager: effects and music by clip name.
#include <string>
#include <vector>

class SoundControl {
public:
    SoundControl() = default;
    // Finds the scene object "GameController" and holds it as the audio host.
    void genAudioGo() {}
    void Update() {}
    void ShutDown() {}

    // Plays a clip by name; until clips are heard, each play is recorded.
    void Play(const std::string& name, bool loop = false, float volume = 1.0f) { played.push_back(name); }
    const std::vector<std::string>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }

    bool SoundEnable = true;
    bool MusicEnable = true;

private:
    std::vector<std::string> played;
};
