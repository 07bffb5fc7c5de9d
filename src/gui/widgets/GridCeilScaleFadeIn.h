#pragma once
// Grows each cell from a flat line while it fades in.
#include "gui/widgets/GridCeilTweenBase.h"

class GridCeilScaleFadeIn : public GridCeilTweenBase {
public:
    void StartTween(float duration, float interval, bool grid) override;

protected:
    void Enter(engine::GameObject* cell, engine::UIWidget* widget) override;
};
