#pragma once
// Grows each cell from nothing to its own scale (grids only).
#include "gui/widgets/GridCeilTweenBase.h"

class GridCeilScaleIn : public GridCeilTweenBase {
public:
    void StartTween(float duration, float interval, bool grid) override;

protected:
    void Enter(engine::GameObject* cell, engine::UIWidget* widget) override;
};
