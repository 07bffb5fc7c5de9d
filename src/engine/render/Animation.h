#pragma once
// A scene object's clip player: named clips with a length, one playing at a time, on engine
// time. The window draws nothing of it; the game reads which clip plays and when it ends.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

class Animation : public Component {
public:
    struct Clip {
        std::string name;
        float length = 0.0f;
        bool loop = false;
    };

    void AddClip(const std::string& name, float length, bool loop = false);
    bool HasClip(const std::string& name) const { return Find(name) != nullptr; }
    // Starts the clip from its beginning; false for an unknown clip.
    bool Play(const std::string& name);
    // Blends into the clip; the blend is not modelled, the clip starts at once.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(const std::string& name) const { return !name.empty() && playing_ == name; }
    const std::string& Playing() const { return playing_; }

    void Update() override;
    // "clips": names, "lengths": seconds, "loops": names of the clips that repeat.
    void ReadProps(const PropertyBag& props) override;

private:
    const Clip* Find(const std::string& name) const;
    std::vector<Clip> clips_;
    std::string playing_;
    float time_ = 0.0f;
};

}  // namespace engine
