#pragma once
// The airport's touch handler; the taps on facilities, passengers and aeroplanes come with the scene's input.
#include "scene/input/OperationMgr.h"

class BuildOperationMgr : public OperationMgr {};
