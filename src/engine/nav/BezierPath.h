#pragma once
// A path of cubic Bezier segments, measured by travelled distance: the point,
// direction and rotation at a distance under an end rule, the distance closest
// to a position, and a notice when the points change.
#include "engine/core/Transform.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// What a distance past either end of a path means.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

class BezierPath {
public:
    // Anchors with their control points between: segment i runs through
    // points[3i], points[3i+1], points[3i+2], points[3i+3]. Points that do not
    // close a segment are ignored; a single point is a path of length 0.
    BezierPath() = default;
    explicit BezierPath(std::vector<Vector3> points) { SetPoints(std::move(points)); }

    // Replaces the points and tells every subscriber.
    void SetPoints(std::vector<Vector3> points);
    const std::vector<Vector3>& points() const { return points_; }
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    bool empty() const { return vertices_.empty(); }

    Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The unit direction of travel there (zero on an empty or zero-length path).
    Vector3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quaternion GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The travelled distance of the path point nearest to `p`.
    float GetClosestDistanceAlongPath(const Vector3& p) const;

    // Change notices; the id drops the subscription.
    int Subscribe(std::function<void()> onChanged);
    void Unsubscribe(int id);

private:
    // Where on the polyline a distance falls: segment index and fraction.
    std::pair<std::size_t, float> Locate(float distance, EndOfPathInstruction end) const;

    std::vector<Vector3> points_;
    std::vector<Vector3> vertices_;  // the curve sampled evenly in its parameter
    std::vector<float> cumulative_;  // travelled distance at each vertex
    std::vector<std::pair<int, std::function<void()>>> subscribers_;
    int nextId_ = 0;
};

}  // namespace engine
