/*
 * Swings the object round its local z axis by the horizontal angle between its parent's right
 * vector and the direction to the target. The target pointer is the state: once Update clears it,
 * later frames return early and the last angle stays until a new target is set.
 */
#include "scene/RobotHead.h"

#include "scene/SceneProps.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <glm/geometric.hpp>

void RobotHead::ReadProps(const engine::PropertyBag& p) {
    targetTrans = SceneProps::Transform(p, "targetTrans");
    speed = p.GetFloat("speed", speed);
    axis = p.GetVector3("axis", axis);
    bPulseRotate = p.GetBool("bPulseRotate", bPulseRotate);
}

void RobotHead::Update() {
    if (bPaused || !targetTrans) return;
    engine::Vector3 d = targetTrans->position() - transform()->position();
    d.y = 0.0f;
    float angle = 0.0f;
    if (glm::dot(d, d) > 10.0f) {
        targetTrans = nullptr;
    } else {
        engine::Transform* parent = transform()->parent();
        const engine::Vector3 right = parent ? parent->right() : engine::Vector3(1.0f, 0.0f, 0.0f);
        const float lr = glm::length(right), ld = glm::length(d);
        if (lr > 0.0f && ld > 0.0f) {
            const float c = std::clamp(glm::dot(right, d) / (lr * ld), -1.0f, 1.0f);
            // The clamp above matters because rounding can push the cosine just past 1, where acos
            // gives NaN.
            angle = -glm::degrees(std::acos(c));
        }
    }
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
}
