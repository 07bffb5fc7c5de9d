/*
 * Groups a flat list of numbers into points for the path; seven numbers give two points, the last
 * is dropped.
 */
#include "engine/nav/PathCreator.h"

#include "engine/ui/PropertyBag.h"

namespace engine {

void PathCreator::ReadProps(const PropertyBag& p) {
    const std::vector<float> xyz = p.GetFloats("points");
    std::vector<Vector3> points;
    for (std::size_t i = 0; i + 2 < xyz.size(); i += 3) points.emplace_back(xyz[i], xyz[i + 1], xyz[i + 2]);
    path.SetPoints(std::move(points));
}

}  // namespace engine
