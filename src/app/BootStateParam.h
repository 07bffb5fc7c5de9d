/*
 * An empty parameter type; BootState::Enter ignores what it is given.
 */
#pragma once
#include "gui/GameStateParam.h"

class BootStateParam : public GameStateParam {};
