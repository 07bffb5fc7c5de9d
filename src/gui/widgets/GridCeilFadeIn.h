/*
 * Supplies only the start and the alpha entry; hiding, order and pacing stay in the base.
 */
#pragma once
// Fades each cell in.
#include "gui/widgets/GridCeilTweenBase.h"

class GridCeilFadeIn : public GridCeilTweenBase {
public:
    void StartTween(float duration, float interval, bool grid) override;

protected:
    void Enter(engine::GameObject* cell, engine::UIWidget* widget) override;
};
