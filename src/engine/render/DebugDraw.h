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
    // Kept by the current engine; with none, a line is dropped and none are read.
    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color);
    static const std::vector<Line>& Lines();
    static void Clear();

private:
    static constexpr size_t kMaxLines = 4096;
};

}  // namespace engine
