/*
 * Applies three configured Euler angles when the object starts; a shorter list leaves the rotation
 * as it was.
 */
#include "scene/FaceRotation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

void FaceRotation::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("angle")) angle = p.GetFloats("angle");
}

void FaceRotation::Start() {
    if (angle.size() >= 3) transform()->SetEulerAngles(engine::Vector3(angle[0], angle[1], angle[2]));
}
