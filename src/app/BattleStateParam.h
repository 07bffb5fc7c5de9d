#pragma once
#include "app/GameStateParam.h"

class BattleStateParam : public GameStateParam {};
