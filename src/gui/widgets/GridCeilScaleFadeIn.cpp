/*
 * Opens a cell from zero height to full size while its alpha rises.
 */
#include "gui/widgets/GridCeilScaleFadeIn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIWidget.h"

void GridCeilScaleFadeIn::StartTween(float duration, float interval, bool grid) {
    GridCeilTweenBase::StartTween(duration, interval, grid);
    BeginSequence();
}

void GridCeilScaleFadeIn::Enter(engine::GameObject* cell, engine::UIWidget* widget) {
    widget->SetAlpha(0.001f);
    cell->transform()->SetLocalScale(engine::Vector3(1.0f, 0.0f, 1.0f));
    engine::TweenAlpha::Begin(cell, tweenDuration, 1.0f);
    // The target is a fixed scale of 1 on each axis, not the scale the cell had before.
    engine::TweenScale::Begin(cell, tweenDuration, engine::Vector3(1.0f));
}
