#pragma once
// The battle scene's touch handler; the battle scene has no touches of its own yet.
#include "scene/input/OperationMgr.h"

class BattleOperationMgr : public OperationMgr {};
