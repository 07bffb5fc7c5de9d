/*
 * Computes four camera corner vectors and stores them as matrix rows in the fog material. Start
 * finds the camera and fills the matrix once, and Update refreshes it as the camera moves. Without
 * a camera the calculations return a zero matrix and leave the material as it was.
 */
#include "scene/effects/heightFog.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {
using engine::Vector3;
// A vector shorter than 0.00001 becomes zero instead of being divided by almost nothing.
Vector3 Unit(Vector3 v) {
    const float len = glm::length(v);
    return len < 0.00001f ? Vector3(0.0f) : v / len;
}
glm::mat4 Rows(const Vector3 (&r)[4]) {
    glm::mat4 m(0.0f);
    // glm is column-major: m[column][row].
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) m[col][row] = r[row][col];
    return m;
}
}  // namespace

void heightFog::Start() {
    cam = gameObject()->GetComponent<engine::Camera>();
    CalcMatrixV2();
}

glm::mat4 heightFog::CalcMatrixV2() {
    engine::Camera* c = cam.Get();
    if (!c) return glm::mat4(0.0f);
    const engine::Transform* t = transform();
    const float n = c->nearClipPlane, r = c->farClipPlane, a = c->aspect();
    const float h = std::tan(glm::radians(c->fieldOfView * 0.5f));
    const Vector3 toRight = t->right() * n * h * a, toTop = t->up() * n * h, ahead = t->forward() * n;
    Vector3 corners[4] = {ahead - toRight + toTop, ahead + toRight + toTop, ahead + toRight - toTop,
                          ahead - toRight - toTop};
    // Stretches a near-plane corner to the far plane: near 1, far 100 and a corner length of 1.5
    // give 150. The four corners are equally long by symmetry, so one scale serves them all.
    const float scale = glm::length(corners[0]) * r / n;
    for (Vector3& v : corners) v = Unit(v) * scale;
    const glm::mat4 m = Rows(corners);
    fogMat.matrices["_FrustumCornersWS"] = m;
    return m;
}

glm::mat4 heightFog::CalcMatrix() {
    engine::Camera* c = cam.Get();
    if (!c) return glm::mat4(0.0f);
    const float r = c->farClipPlane;
    // Starts at viewport (0,0) and goes on to (0,1), so the rows come in another order than in
    // CalcMatrixV2.
    const Vector3 corners[4] = {c->ViewportToWorldPoint({0.0f, 0.0f, r}), c->ViewportToWorldPoint({0.0f, 1.0f, r}),
                                c->ViewportToWorldPoint({1.0f, 1.0f, r}), c->ViewportToWorldPoint({1.0f, 0.0f, r})};
    const glm::mat4 m = Rows(corners);
    fogMat.matrices["_FrustumCornersWS"] = m;
    return m;
}
