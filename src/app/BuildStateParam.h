#pragma once
#include "app/GameStateParam.h"

class BuildStateParam : public GameStateParam {};
