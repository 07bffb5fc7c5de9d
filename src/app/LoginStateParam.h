/*
 * Gives the login state a parameter type without data.
 */
#pragma once
#include "gui/GameStateParam.h"

class LoginStateParam : public GameStateParam {};
