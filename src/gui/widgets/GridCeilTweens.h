#pragma once
// The cell-appearance tween of a kind on an object (added when missing), and
// the grid hook that plays it after each layout.
#include "engine/ui/UIGrid.h"

class GridCeilTweenBase;

// Null for None or an unknown kind.
GridCeilTweenBase* AddCeilTween(engine::GameObject* go, engine::UIGrid::ECeilTweenType kind);
void InstallCeilTweens();
