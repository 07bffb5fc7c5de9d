/*
 * Supplies the shared ground camera with perspective numbers, and picks out its own kind of
 * parameter record.
 */
#include "scene/camera/MapCamAI.h"

#include "scene/camera/MapCamAIParam.h"

MapCamAI::MapCamAI(int32_t id, GameCamera* cam)
    : GroundCamAI(id, cam, Tuning{false, {-500, -5, 10, 10}, {-500, -5, 10, 10}, 3.0f, 10.0f, -10.0f, 0.05f}) {}

// The checked cast gives null for a record of another kind.
const CamAIParam* MapCamAI::ReadParam(const CameraAIParam& param) const {
    return dynamic_cast<const MapCamAIParam*>(&param);
}
