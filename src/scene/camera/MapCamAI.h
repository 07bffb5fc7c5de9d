#pragma once
// The world map's camera behaviour: perspective, a slower glide, no following.
#include "scene/camera/GroundCamAI.h"

class MapCamAI : public GroundCamAI {
public:
    MapCamAI(int32_t id, GameCamera* cam);

protected:
    const CamAIParam* ReadParam(const CameraAIParam& param) const override;
};
