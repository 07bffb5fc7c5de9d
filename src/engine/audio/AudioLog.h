#pragma once
// Every play of an audio source, in order, so tests (and the window build)
// can tell what would have been heard.
#include <string>
#include <vector>

namespace engine {

class AudioLog {
public:
    struct Entry {
        std::string clip;
        bool loop = false;
        float volume = 0.0f;
    };
    static void Record(Entry e);
    static const std::vector<Entry>& Plays();
    static void Clear();
};

}  // namespace engine
