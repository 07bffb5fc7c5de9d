/*
 * Stores a box as centre and half sizes and works out its corners on demand for the containment,
 * overlap and ray tests. Faces belong to the box, so touching counts as inside or overlapping.
 */
#pragma once
// An axis-aligned box by centre and extents (half sizes).
#include "engine/physics/Ray.h"

#include <algorithm>
#include <limits>

namespace engine {

struct Bounds {
    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        const Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // A default box is a single point at the origin, and growing it keeps that point inside.
    void Encapsulate(const Vector3& p) {
        const Vector3 lo = glm::min(min(), p), hi = glm::max(max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    // Distance along the ray to the box (0 when it starts inside), or false.
    bool IntersectRay(const Ray& ray, float& distance) const {
        // Narrows the stretch of the ray inside the box one axis at a time. A box from 4 to 6 on
        // x, met from 0 along +x, gives 4; from 5 the entry is -1 and tmin stays 0.
        float tmin = 0.0f, tmax = std::numeric_limits<float>::max();
        const Vector3 lo = min(), hi = max();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces would divide by nearly zero, so it only has to
            // start between them.
            if (std::abs(ray.direction[i]) < 1e-12f) {
                if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return false;
                continue;
            }
            float t1 = (lo[i] - ray.origin[i]) / ray.direction[i];
            float t2 = (hi[i] - ray.origin[i]) / ray.direction[i];
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        distance = tmin;
        return true;
    }
};

}  // namespace engine
