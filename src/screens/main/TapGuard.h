#pragma once
// Refuses a repeat of the same action within a short real-time window, so that
// a double tap on a buy or confirm button buys or runs once.
#include "engine/core/Time.h"

#include <string>
#include <unordered_map>

class TapGuard {
public:
    static constexpr float kWindow = 0.4f;  // real seconds; a finger's double tap is faster

    // True when `key` may run now; a true answer starts its window.
    bool Pass(const std::string& key) {
        const float now = engine::Time::realtimeSinceStartup;
        const int64_t frame = engine::Time::frameCount;
        auto it = last_.find(key);
        if (it != last_.end() && (it->second.frame == frame || now - it->second.time < kWindow)) return false;
        last_[key] = {now, frame};
        return true;
    }
    void Reset() { last_.clear(); }

private:
    struct Stamp {
        float time;
        int64_t frame;
    };
    std::unordered_map<std::string, Stamp> last_;
};
