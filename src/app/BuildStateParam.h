/*
 * Carries no data beyond its base; only its type is distinct.
 */
#pragma once
#include "gui/GameStateParam.h"

class BuildStateParam : public GameStateParam {};
