/*
 * Starts a cell at zero scale and tweens it back to the scale it had, leaving alpha alone.
 */
#include "gui/widgets/GridCeilScaleIn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIWidget.h"

void GridCeilScaleIn::StartTween(float duration, float interval, bool grid) {
    GridCeilTweenBase::StartTween(duration, interval, grid);
    if (bGrid) BeginSequence();  // parts are left as they are
}

void GridCeilScaleIn::Enter(engine::GameObject* cell, engine::UIWidget* widget) {
    // Must be read before the next line zeroes it, or the tween would end at zero.
    const engine::Vector3 s = cell->transform()->localScale();
    cell->transform()->SetLocalScale(engine::Vector3(0.0f));
    engine::TweenScale::Begin(cell, tweenDuration, s);
}
