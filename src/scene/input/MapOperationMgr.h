#pragma once
// The world map's touch handler; the taps on city markers come with the scene's input.
#include "scene/input/OperationMgr.h"

class MapOperationMgr : public OperationMgr {};
