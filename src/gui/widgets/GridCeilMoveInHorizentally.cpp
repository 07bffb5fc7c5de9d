/*
 * Shifts a cell sideways, then slides it back to its own place while it fades in.
 */
#include "gui/widgets/GridCeilMoveInHorizentally.h"

#include "app/Logger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIWidget.h"

void GridCeilMoveInHorizentally::StartTween(float duration, float interval, bool grid) {
    GridCeilTweenBase::StartTween(duration, interval, grid);
    BeginSequence();
}

void GridCeilMoveInHorizentally::Enter(engine::GameObject* cell, engine::UIWidget* widget) {
    Logger::Log("ceilIndex: " + std::to_string(ceilIndex));
    // Read before the shift, as it is the slide's target: a cell at x 50 starts at -150 in a grid,
    // or at 250 in an inverse part list.
    const engine::Vector3 p = cell->transform()->localPosition();
    cell->transform()->SetLocalPosition(p + engine::Vector3(SlideDistance(), 0.0f, 0.0f));
    widget->SetAlpha(0.0f);
    SlideTo(cell, p);
    engine::TweenAlpha::Begin(cell, tweenDuration, 1.0f);
}
