/*
 * Adds nothing to GameStateParam except a distinct type.
 */
#pragma once
#include "gui/GameStateParam.h"

class DownLoadStateParam : public GameStateParam {};
