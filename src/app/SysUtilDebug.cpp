// Debug helpers of SysUtil that nothing in the game calls.
#include "app/SysUtil.h"

#include "app/MathUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/ui/GUIContent.h"

namespace {
// Taken when first asked for, as the phone takes it when the class is first used.
struct DumpTime {
    engine::DateTime _lastDumpDateTime = engine::DateTime::Now();
};
}  // namespace

// The time belongs to the current engine; with no engine current the call does nothing.
void SysUtil::SetDumpLastTimeNow() {
    if (DumpTime* t = engine::Engine::CurrentOwned<DumpTime>()) t->_lastDumpDateTime = engine::DateTime::Now();
}

void SysUtil::Assert(bool, const std::string& msg) { engine::Log::Warning("assert: {}", msg); }

void SysUtil::DebugBreak() { engine::Log::Warning("debug break"); }

void SysUtil::DrawDebugRect(const engine::Vector3& min, const engine::Vector3& max, const engine::Color& c) {
    // a and b take min.z, d and e take max.z, so a box with depth yields one slanted quad: min
    // (0,0,0) and max (2,1,3) give (0,0,0), (2,0,0), (2,1,3), (0,1,3).
    const engine::Vector3 a{min.x, min.y, min.z}, b{max.x, min.y, min.z}, d{max.x, max.y, max.z},
        e{min.x, max.y, max.z};
    engine::DebugDraw::DrawLine(a, b, c);
    engine::DebugDraw::DrawLine(b, d, c);
    engine::DebugDraw::DrawLine(d, e, c);
    engine::DebugDraw::DrawLine(e, a, c);
}

void SysUtil::DrawDebugBounds(const engine::Vector3& center, const engine::Vector3& size, const engine::Transform* t,
                              const engine::Color& c) {
    engine::Vector3 corner[8];
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose the side on x, y and z. With centre 0 and size (2,4,6), i
        // = 5 gives (1,-2,3).
        const engine::Vector3 local =
            center + size * 0.5f * engine::Vector3{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        // With a transform, center and size are in its local space; with null they are used as
        // world coordinates.
        corner[i] = t ? t->TransformPoint(local) : local;
    }
    // The twelve edges join corners that differ in one axis.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) engine::DebugDraw::DrawLine(corner[i], corner[i | bit], c);
}

void SysUtil::DrawDebugDimension(const engine::Vector3& dim, const engine::Vector3& pos, int32_t originType,
                                 const engine::Color& c) {
    // The cast checks no range, so originType must be a value of BoundOriginType. pos moves the
    // centre only; the size stays.
    const engine::Bounds b = MathUtil::DimensionToBound(dim, static_cast<MathUtil::BoundOriginType>(originType));
    DrawDebugBounds(b.center + pos, b.size, nullptr, c);
}

void SysUtil::ClearGuiContent(engine::GUIContent& content) {
    content.image.clear();
    content.text.clear();
    content.tooltip.clear();
}
