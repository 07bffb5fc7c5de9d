#pragma once
// Debug lines the game draws for one frame; the window shows them, a headless run only keeps
// the latest ones.
#include "engine/core/Color.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

class DebugDraw {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
        if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin());
        lines_.push_back(Line{from, to, color});
    }
    static const std::vector<Line>& Lines() { return lines_; }
    static void Clear() { lines_.clear(); }

private:
    static constexpr size_t kMaxLines = 4096;
    static inline std::vector<Line> lines_;
};

}  // namespace engine
