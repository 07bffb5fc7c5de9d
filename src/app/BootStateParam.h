#pragma once
#include "app/GameStateParam.h"

class BootStateParam : public GameStateParam {};
