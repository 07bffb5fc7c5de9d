/*
 * Fades a cell from transparent to opaque over tweenDuration.
 */
#include "gui/widgets/GridCeilFadeIn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIWidget.h"

void GridCeilFadeIn::StartTween(float duration, float interval, bool grid) {
    // The base call comes first: it resets ceilIndex and finds the cells that BeginSequence hides.
    GridCeilTweenBase::StartTween(duration, interval, grid);
    BeginSequence();
}

void GridCeilFadeIn::Enter(engine::GameObject* cell, engine::UIWidget* widget) {
    widget->SetAlpha(0.0f);
    engine::TweenAlpha::Begin(cell, tweenDuration, 1.0f);
}
