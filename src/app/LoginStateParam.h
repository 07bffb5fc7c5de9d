#pragma once
#include "app/GameStateParam.h"

class LoginStateParam : public GameStateParam {};
