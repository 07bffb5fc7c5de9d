/*
 * Keeps a capped list of lines with the current engine. Drawing appends to it, while reading and
 * clearing work on whatever list is found.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct DrawnLines {
    std::vector<DebugDraw::Line> lines;
};
}  // namespace

void DebugDraw::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    DrawnLines* l = Engine::CurrentOwned<DrawnLines>();
    if (!l) return;
    // At 4096 lines the oldest makes room, so the newest stay in drawing order.
    if (l->lines.size() >= kMaxLines) l->lines.erase(l->lines.begin());
    l->lines.push_back(Line{from, to, color});
}

const std::vector<DebugDraw::Line>& DebugDraw::Lines() {
    // The caller gets a reference, so the empty answer must outlive the call.
    static const std::vector<Line> kNone;
    const DrawnLines* l = Engine::CurrentFound<DrawnLines>();
    return l ? l->lines : kNone;
}

void DebugDraw::Clear() {
    if (DrawnLines* l = Engine::CurrentFound<DrawnLines>()) l->lines.clear();
}

}  // namespace engine
