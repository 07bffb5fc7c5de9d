/*
 * Copies one camera's orthographic size onto another each frame, and does nothing until both
 * cameras are set.
 */
#include "scene/camera/KeepCamOSize.h"

#include "engine/render/Camera.h"
#include "engine/ui/PropertyBag.h"

void KeepCamOSize::ReadProps(const engine::PropertyBag& p) {
    mainCam = p.Get<engine::Camera>("mainCam");
    myCam = p.Get<engine::Camera>("myCam");
}

void KeepCamOSize::Update() {
    if (mainCam && myCam) myCam->orthographicSize = mainCam->orthographicSize;
}
