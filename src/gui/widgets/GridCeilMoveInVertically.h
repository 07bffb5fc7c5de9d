#pragma once
// Slides each cell in vertically while it fades in.
#include "gui/widgets/GridCeilTweenBase.h"

class GridCeilMoveInVertically : public GridCeilTweenBase {
public:
    void StartTween(float duration, float interval, bool grid) override;

protected:
    void Enter(engine::GameObject* cell, engine::UIWidget* widget) override;
};
