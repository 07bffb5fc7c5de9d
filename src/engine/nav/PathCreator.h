#pragma once
// A scene object's Bezier path, as a template gives it: "points" (anchors and
// control points, in world space, flattened x, y, z).
#include "engine/core/Component.h"
#include "engine/nav/BezierPath.h"

namespace engine {

class PathCreator : public Component {
public:
    BezierPath path;
    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
