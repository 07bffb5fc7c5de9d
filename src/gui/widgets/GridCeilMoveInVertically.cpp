/*
 * Moves a cell along y away from its place and slides it back while it fades in.
 */
#include "gui/widgets/GridCeilMoveInVertically.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIWidget.h"

void GridCeilMoveInVertically::StartTween(float duration, float interval, bool grid) {
    GridCeilTweenBase::StartTween(duration, interval, grid);
    BeginSequence();
}

void GridCeilMoveInVertically::Enter(engine::GameObject* cell, engine::UIWidget* widget) {
    // The resting place has to be read before the shift: a grid cell at y 30 starts from -170.
    const engine::Vector3 p = cell->transform()->localPosition();
    cell->transform()->SetLocalPosition(p + engine::Vector3(0.0f, SlideDistance(), 0.0f));
    widget->SetAlpha(0.0f);
    SlideTo(cell, p);
    engine::TweenAlpha::Begin(cell, tweenDuration, 1.0f);
}
