/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * World, worldToLocalMatrix and rotation each fill a cache, asking the parent first, so a read
 * also fills the same kind of cache up the chain. Setters given world values convert them into the
 * parent's space, store the local result and call InvalidateWorld, which clears the caches here
 * and below. Hierarchy calls are passed to the owning game object.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 after the addition.
float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a very small negative float can round to exactly 360, which lies outside the
    // range.
    if (d >= 360.0f) d -= 360.0f;
    // Tiny negatives fold to 360 - epsilon; read them as 0 as the platform does.
    if (d > 359.9999f) d = 0.0f;
    return d;
}
}  // namespace

Quaternion Rotation::AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    // A zero axis has no direction to divide by, so it means no rotation.
    if (len == 0.0f) return Identity();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion Rotation::Euler(const Vector3& e) {
    // Z first, then X, then Y.
    return AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1});
}

Vector3 Rotation::ToEuler(const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    // In the Y * X * Z product the element at row 1, column 2 is -sin(x). Rounding can push it
    // just past 1, where asin would return NaN.
    const float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        // Both arguments carry the factor cos(x), which cancels in atan2. Near 90 degrees it
        // vanishes, hence the other branch.
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Looking straight up or down: the roll folds into the yaw.
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion Rotation::LookRotation(const Vector3& forward, const Vector3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Identity();
    const Vector3 f = forward / len;
    // Up cross forward gives right in these axes: y cross z is x. Keep the operand order, or the
    // basis is mirrored.
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Up and forward are parallel: any right angle to forward will do.
        r = glm::cross(std::abs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    }
    // The given up need not be perpendicular to forward, so the cross product can be shorter than
    // 1. Normalizing here makes u below unit length as well.
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (gameObject()) gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int32_t Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(int32_t index) const {
    GameObject* c = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject() ? gameObject()->Find(path) : nullptr;
    return c ? c->transform() : nullptr;
}

void Transform::InvalidateWorld(bool rotations) const {
    // Stopping here relies on reads filling the parents' caches first: with nothing kept here,
    // nothing below is stale. Repeated moves without a read between them therefore walk the
    // children only once.
    if (!worldValid_ && !(rotations && rotationValid_)) return;
    worldValid_ = inverseValid_ = false;
    if (rotations) rotationValid_ = false;
    if (GameObject* go = gameObject())
        for (int32_t i = 0, n = go->childCount(); i < n; ++i) go->GetChild(i)->transform()->InvalidateWorld(rotations);
}

const Matrix4x4& Transform::World() const {
    if (!worldValid_) {
        // Points are scaled first, then rotated, then moved, as the product applies from right to
        // left.
        Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
            glm::scale(Matrix4x4(1.0f), localScale_);
        if (Transform* p = parent()) world_ = p->World() * local;
        else world_ = local;
        worldValid_ = true;
    }
    return world_;
}

Matrix4x4 Transform::localToWorldMatrix() const { return World(); }

Matrix4x4 Transform::worldToLocalMatrix() const {
    // World sets only its own flag, so the inverse needs a separate one and is computed only when
    // asked for.
    if (!inverseValid_ || !worldValid_) {
        inverse_ = glm::inverse(World());
        inverseValid_ = true;
    }
    return inverse_;
}

Vector3 Transform::position() const {
    // Goes through the parent's matrix, so reading a position does not build this transform's own.
    if (const Transform* p = parent_) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(const Vector3& pos) {
    if (Transform* p = parent()) localPosition_ = p->InverseTransformPoint(pos);
    else localPosition_ = pos;
    InvalidateWorld(false);
}

Quaternion Transform::rotation() const {
    if (!rotationValid_) {
        Transform* p = parent();
        // Normalized at each level so rounding does not accumulate down a deep chain.
        worldRotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
        rotationValid_ = true;
    }
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Removes the parent's turn from the left: under a parent yawed 30 degrees, a world yaw of 90
    // is stored as 60.
    if (Transform* p = parent()) localRotation_ = glm::normalize(glm::inverse(p->rotation()) * q);
    else localRotation_ = glm::normalize(q);
    InvalidateWorld();
}

Vector3 Transform::lossyScale() const {
    if (Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(World() * glm::vec4(p, 1.0f)); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

void Transform::Translate(const Vector3& d, bool worldSpace) {
    // A local offset is rotated but not scaled, so its world length stays the same under a scaled
    // parent.
    SetPosition(position() + (worldSpace ? d : TransformDirection(d)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion q = Rotation::Euler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about world axes; on the right, as below, about the
        // object's own.
        SetRotation(q * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * q);
        InvalidateWorld();
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Rotation::AngleAxis(degrees, axis);
    // Turns the offset from the point: 90 degrees about y around the origin takes (0, 0, 1) to (1,
    // 0, 0). The facing then turns by the same amount.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 d = target - position();
    // A target at this position gives no direction, so the rotation is left unchanged.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(Rotation::LookRotation(d, worldUp));
}

}  // namespace engine
