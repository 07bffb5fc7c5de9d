/*
 * Runs the base Start first, since that finds the camera whose depth mode then gains a bit.
 */
#include "scene/effects/verticalFogUtil.h"

void verticalFogUtil::Start() {
    heightFog::Start();
    if (engine::Camera* c = cam.Get()) c->depthTextureMode |= kDepthMode;
}
