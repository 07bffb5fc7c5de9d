#pragma once
// The application's side of what the layers below it ask of the game states and of the
// gameplay managers.
#include "assets/AssetsListener.h"
#include "gui/GameStates.h"

#include <memory>

std::unique_ptr<GameStates> MakeAppGameStates();
std::unique_ptr<AssetsListener> MakeAppAssetsListener();
