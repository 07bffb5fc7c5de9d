/*
 * Rewrites widget geometry so that each vertex is scaled by its world depth. ModifyMesh adjusts
 * text vertices in place but discards an image's vertices and builds a grid of quads in their
 * place. Both paths send their points through PerspectiveScale.
 */
#include "gui/widgets/UIPerspectiveFx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

void UIPerspectiveFx::ReadProps(const engine::PropertyBag& p) {
    subdivision = p.GetInt("subdivision", subdivision);
    perspectiveScale = p.GetFloat("perspectiveScale", perspectiveScale);
    alwaysRefresh = p.GetBool("alwaysRefresh", alwaysRefresh);
}

// The depth is read in world space, but the factor is applied to the local point, so points move
// towards or away from the local origin. With perspectiveScale 1, a world z of 0.5 gives 1.5 and a
// z of 0 leaves the point unchanged.
engine::Vector3 UIPerspectiveFx::PerspectiveScale(const engine::Vector3& p) const {
    const engine::Vector3 q = transform()->TransformPoint(p);
    const float k = q.z * perspectiveScale + 1.0f;
    return p * k;
}

void UIPerspectiveFx::ModifyMesh(engine::UIGraphicKind kind, std::vector<engine::UIVertex>& vertices) {
    verticesDirty = false;
    if (kind == engine::UIGraphicKind::Text) {
        for (auto& v : vertices) v.position = PerspectiveScale(v.position);
        return;
    }
    if (kind != engine::UIGraphicKind::Image) return;
    vertices.clear();
    const int32_t n = subdivision;
    // A subdivision below 1 leaves the image with no vertices, as they were cleared above.
    if (n < 1) return;
    const engine::UIWidget* w = gameObject()->GetComponent<engine::UIWidget>();
    const float width = w ? static_cast<float>(w->width()) : 0.0f;
    const float height = w ? static_cast<float>(w->height()) : 0.0f;
    const engine::Color c = w ? w->color : engine::Color::White();
    // Clamps before rounding so that the result fits a byte: 0.5 becomes 128 and 1.7 becomes 255.
    auto byte = [](float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    const std::array<uint8_t, 4> c32{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    const float fn = static_cast<float>(n);
    // Grid lines are centred on the origin: width 100 with n = 2 gives -50, 0 and 50.
    auto X = [&](int32_t k) { return -width / 2.0f + static_cast<float>(k) * width / fn; };
    auto Y = [&](int32_t k) { return -height / 2.0f + static_cast<float>(k) * height / fn; };
    auto vert = [&](int32_t i, int32_t j) {
        engine::UIVertex v;
        v.position = PerspectiveScale(engine::Vector3(X(i), Y(j), 0.0f));
        v.uv0 = engine::Vector2(static_cast<float>(i) / fn, static_cast<float>(j) / fn);
        v.color = c32;
        return v;
    };
    vertices.reserve(static_cast<size_t>(n * n * 4));
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) {
            // Each cell adds its own four corners in order around the quad, with none shared
            // between cells, so n = 2 yields 16 vertices. More cells sample the depth at more
            // points.
            vertices.push_back(vert(i, j));
            vertices.push_back(vert(i, j + 1));
            vertices.push_back(vert(i + 1, j + 1));
            vertices.push_back(vert(i + 1, j));
        }
}
