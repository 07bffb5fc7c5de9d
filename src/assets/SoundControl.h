#pragma once
// The sound manager: effects and music by clip name.
class SoundControl {
public:
    SoundControl() = default;
    // Finds the scene object "GameController" and holds it as the audio host.
    void genAudioGo() {}
    void Update() {}
    void ShutDown() {}
};
