#pragma once
// Position, rotation and scale of a scene object. Left-handed, y up, z forward;
// Euler angles in degrees are applied Z, then X, then Y, and read back in 0..360.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Rotation helpers with the engine's conventions.
struct Rotation {
    static Quaternion Euler(const Vector3& degrees);
    static Vector3 ToEuler(const Quaternion& q);  // each in [0, 360)
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The rotation whose forward is `forward` and whose up is as near `up` as it can be.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
    static constexpr Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
};

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        InvalidateWorld(false);
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        InvalidateWorld();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        InvalidateWorld(false);
    }
    Vector3 localEulerAngles() const { return Rotation::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) {
        localRotation_ = Rotation::Euler(e);
        InvalidateWorld();
    }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Rotation::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Rotation::Euler(e)); }
    // World scale, ignoring the skew of rotated non-uniform parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

    void Translate(const Vector3& d, bool worldSpace = false);
    // Euler degrees, about the local axes unless worldSpace.
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

    // Hierarchy, as the scene object keeps it.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int32_t childCount() const;
    Transform* GetChild(int32_t index) const;
    Transform* Find(std::string_view path) const;

private:
    friend class Scene;  // a new parent moves everything below
    // The world values are kept until this transform or one above it changes;
    // a move or a scale leaves the world rotations as they are (`rotations`
    // false). Below a transform without a kept value of a kind none keeps one of
    // that kind either, so a change stops walking down there.
    void InvalidateWorld(bool rotations = true) const;
    const Matrix4x4& World() const;

    // The parent object's transform, kept by the scene as the object moves in the hierarchy.
    Transform* parent_ = nullptr;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = Rotation::Identity();
    Vector3 localScale_{1.0f};
    mutable Matrix4x4 world_{1.0f};
    mutable Matrix4x4 inverse_{1.0f};
    mutable Quaternion worldRotation_ = Rotation::Identity();
    mutable bool worldValid_ = false;
    mutable bool inverseValid_ = false;
    mutable bool rotationValid_ = false;
};

}  // namespace engine
