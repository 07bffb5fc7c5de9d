/*
 * An empty parameter type; BattleState::Enter ignores what it is given.
 */
#pragma once
#include "gui/GameStateParam.h"

class BattleStateParam : public GameStateParam {};
