/*
 * Joins both parameter bases, so one record serves either interface.
 */
#pragma once
#include "scene/CamAIParam.h"
#include "scene/camera/CameraAIParam.h"

struct NormalCamAIParam : CameraAIParam, CamAIParam {};
