/*
 * Gives the tween its access to the camera beside it, looked up on each read and write. Without a
 * camera, reads yield the start size and writes are dropped.
 */
#include "scene/camera/TweenOrthoSize.h"

#include "engine/render/Camera.h"
#include "engine/ui/PropertyBag.h"

float TweenOrthoSize::value() const {
    auto* cam = gameObject()->GetComponent<engine::Camera>();
    return cam ? cam->orthographicSize : from;
}

void TweenOrthoSize::SetValue(const float& v) {
    if (auto* cam = gameObject()->GetComponent<engine::Camera>()) cam->orthographicSize = v;
}

void TweenOrthoSize::ReadProps(const engine::PropertyBag& p) {
    UITweener::ReadProps(p);
    from = p.GetFloat("from", from);
    to = p.GetFloat("to", to);
}
