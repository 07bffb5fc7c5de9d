/*
 * Copies the parent camera's orthographic size onto the other camera in Update and skips it while
 * either is unbound.
 */
#include "scene/camera/FollowCamSize.h"

#include "engine/render/Camera.h"
#include "engine/ui/PropertyBag.h"

void FollowCamSize::ReadProps(const engine::PropertyBag& p) {
    parentCam = p.Get<engine::Camera>("parentCam");
    myCam = p.Get<engine::Camera>("myCam");
}

void FollowCamSize::Update() {
    if (parentCam && myCam) myCam->orthographicSize = parentCam->orthographicSize;
}
