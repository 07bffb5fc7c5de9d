#pragma once
// Each cell drops into the first cell's place, then every entered cell slides
// one cell width to the right and the next drops in (grids only).
#include "gui/widgets/GridCeilTweenBase.h"

class GridCeilMoveTwoStepIn : public GridCeilTweenBase {
public:
    engine::Vector3 firstPos{0.0f};

    void StartTween(float duration, float interval, bool grid) override;
    void ItemsTweenStep1() override;
    void ItemsTweenStep2();
};
