/*
 * Turns Bezier points into a polyline with a running distance per vertex, then answers each query
 * on that polyline and not on the exact curve. SetPoints rebuilds both arrays before it tells the
 * subscribers, so they see the new path. Point and direction queries go through Locate, which
 * applies the end rule and finds the step and the fraction within it; rotation builds on
 * direction. The two arrays must stay the same size, as one index serves both.
 */
#include "engine/nav/BezierPath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Samples per cubic segment: fine enough for the lengths of a scene's paths.
constexpr int kSamples = 32;

// The four weights add up to 1, and the curve starts at `a` for t = 0 and ends at `d` for t = 1.
Vector3 Cubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}
}  // namespace

void BezierPath::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    vertices_.clear();
    cumulative_.clear();
    if (!points_.empty()) vertices_.push_back(points_.front());
    // Neighbouring segments share an anchor, so the index moves by 3 and sampling starts at s = 1
    // to avoid a doubled vertex. Seven points make two segments and 1 + 2 * 32 = 65 vertices; an
    // eighth point is ignored.
    for (std::size_t i = 0; i + 3 < points_.size(); i += 3)
        for (int s = 1; s <= kSamples; ++s)
            vertices_.push_back(Cubic(points_[i], points_[i + 1], points_[i + 2], points_[i + 3],
                                      static_cast<float>(s) / static_cast<float>(kSamples)));
    float run = 0.0f;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        if (i > 0) run += glm::length(vertices_[i] - vertices_[i - 1]);
        cumulative_.push_back(run);
    }
    // A subscriber may unsubscribe (or subscribe) while told.
    auto told = subscribers_;
    for (auto& [id, f] : told)
        if (f) f();
}

std::pair<std::size_t, float> BezierPath::Locate(float distance, EndOfPathInstruction end) const {
    const float len = length();
    // Keeps fmod from dividing by zero and the size - 2 below from wrapping around.
    if (vertices_.size() < 2 || !(len > 0.0f)) return {0, 0.0f};
    float d = std::isfinite(distance) ? distance : 0.0f;
    switch (end) {
        case EndOfPathInstruction::Loop:
            // On a path of length 10, 23 becomes 3 and -3 becomes 7. A distance of exactly 10
            // wraps to the start.
            d = std::fmod(d, len);
            if (d < 0.0f) d += len;
            break;
        case EndOfPathInstruction::Reverse: {
            // There and back is one period of 2 * len: with length 10, 13 becomes 7, and -3
            // becomes 17 and then 3.
            float m = std::fmod(d, 2.0f * len);
            if (m < 0.0f) m += 2.0f * len;
            d = m <= len ? m : 2.0f * len - m;
            break;
        }
        case EndOfPathInstruction::Stop: d = std::clamp(d, 0.0f, len); break;
    }
    // Finds the first vertex beyond `d`; the one before it starts the step, which passes over
    // zero-length steps at that distance. At the very end the index is pulled back to the last
    // step, with fraction 1.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    std::size_t i = it == cumulative_.begin() ? 0 : static_cast<std::size_t>(it - cumulative_.begin()) - 1;
    i = std::min(i, vertices_.size() - 2);
    const float seg = cumulative_[i + 1] - cumulative_[i];
    return {i, seg > 0.0f ? std::clamp((d - cumulative_[i]) / seg, 0.0f, 1.0f) : 0.0f};
}

Vector3 BezierPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    if (vertices_.empty()) return Vector3(0.0f);
    if (vertices_.size() == 1) return vertices_.front();
    auto [i, t] = Locate(distance, end);
    return vertices_[i] + (vertices_[i + 1] - vertices_[i]) * t;
}

Vector3 BezierPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    if (vertices_.size() < 2 || !(length() > 0.0f)) return Vector3(0.0f);
    auto [i, t] = Locate(distance, end);
    // A sample step of zero length (control points on their anchor) has no direction of its own.
    for (std::size_t k = i; k + 1 < vertices_.size(); ++k) {
        const Vector3 d = vertices_[k + 1] - vertices_[k];
        if (glm::length(d) > 1e-6f) return glm::normalize(d);
    }
    return Vector3(0.0f);
}

Quaternion BezierPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    const Vector3 d = GetDirectionAtDistance(distance, end);
    return glm::length(d) > 0.0f ? Rotation::LookRotation(d) : Rotation::Identity();
}

float BezierPath::GetClosestDistanceAlongPath(const Vector3& p) const {
    if (vertices_.size() < 2) return 0.0f;
    // Each step is projected onto and clamped to its ends. The strict comparison below keeps the
    // earliest of equally near places.
    float best = std::numeric_limits<float>::max(), at = 0.0f;
    for (std::size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const Vector3 a = vertices_[i], ab = vertices_[i + 1] - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const Vector3 q = a + ab * t;
        const float dist = glm::length(p - q);
        if (dist < best) {
            best = dist;
            at = cumulative_[i] + (cumulative_[i + 1] - cumulative_[i]) * t;
        }
    }
    return at;
}

int BezierPath::Subscribe(std::function<void()> onChanged) {
    // Ids start at 1 and count up, so a dropped id is not handed out again.
    subscribers_.emplace_back(++nextId_, std::move(onChanged));
    return nextId_;
}

void BezierPath::Unsubscribe(int id) {
    subscribers_.erase(
        std::remove_if(subscribers_.begin(), subscribers_.end(), [id](const auto& s) { return s.first == id; }),
        subscribers_.end());
}

}  // namespace engine
