/*
 * Runs the one-by-one entry over cells from two sources, hidden behind CellCount and CellAt: a
 * grid's children, or the parts2Show of an EffectForPartShownByOrder. A subclass calls this
 * StartTween first, then BeginSequence, which hides the cells and leads to ItemsTweenStep1. That
 * step shows one cell, calls the subclass's Enter and schedules itself until the last.
 */
#include "gui/widgets/GridCeilTweenBase.h"

#include "app/Logger.h"
#include "gui/widgets/EffectForPartShownByOrder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"

GridCeilTweenBase::GridCeilTweenBase() {
    ExposeOperation("StartEffect", [this](const engine::Variant&) { StartEffect(); });
}

void GridCeilTweenBase::StartTween(float duration, float interval, bool grid) {
    tweenDuration = duration;
    ceilTweenInterval = interval;
    // One below the first index, because a step increments it before use.
    ceilIndex = -1;
    bGrid = grid;
    if (bGrid) {
        gridTran = gameObject()->GetComponent<engine::UIGrid>() ? transform() : nullptr;
    } else {
        effectController = gameObject()->GetComponent<EffectForPartShownByOrder>();
        controllerTran = effectController ? transform() : nullptr;
    }
}

int32_t GridCeilTweenBase::CellCount() const {
    if (bGrid) return gridTran ? gridTran->gameObject()->childCount() : 0;
    return effectController ? static_cast<int32_t>(effectController->parts2Show.size()) : 0;
}

engine::GameObject* GridCeilTweenBase::CellAt(int32_t i) const {
    if (i < 0 || i >= CellCount()) return nullptr;
    if (bGrid) return gridTran->gameObject()->GetChild(i);
    // A part whose widget is gone yields null but keeps its index, so its turn still takes an
    // interval.
    engine::UIWidget* w = effectController->parts2Show[static_cast<size_t>(i)].Get();
    return w ? w->gameObject() : nullptr;
}

engine::UIWidget* GridCeilTweenBase::WidgetOf(engine::GameObject* cell) const {
    return cell ? cell->GetComponent<engine::UIWidget>() : nullptr;
}

void GridCeilTweenBase::After(float seconds, std::function<void()> f) {
    // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
    // parameters in its own frame, whereas captures would die with this temporary lambda before
    // the wait ends.
    StartRoutine([](float s, std::function<void()> fn) -> engine::Routine {
        co_yield engine::WaitForSeconds{s};
        fn();
    }(seconds, std::move(f)));
}

float GridCeilTweenBase::SlideDistance() const {
    if (bGrid) return -200.0f;
    return effectController && effectController->bInverse ? 200.0f : -200.0f;
}

void GridCeilTweenBase::SlideTo(engine::GameObject* cell, const engine::Vector3& to) {
    auto* t = engine::TweenPosition::Begin(cell, tweenDuration, to);
    if (!t) return;
    t->animationCurve = engine::AnimationCurve::Linear();
    // In a 0.2 s slide over 200 units, this key falls at 0.141 s and 221 units.
    t->animationCurve.AddKey({0.705f, 1.105f, 0.0f, 0.0f});
}

void GridCeilTweenBase::BeginSequence() {
    if (bGrid) {
        if (!gridTran || CellCount() == 0) return;
    } else if (!controllerTran || CellCount() == 0) {
        return;
    }
    for (int32_t i = 0; i < CellCount(); ++i)
        if (engine::GameObject* c = CellAt(i)) c->SetActive(false);
    // With a delay of 0.5 and an interval of 0.2, parts enter after 0.5, 0.7 and 0.9 s; a grid's
    // first cell enters now.
    if (bGrid) ItemsTweenStep1();
    else After(effectController->delayToShow, [this] { StartEffect(); });
}

void GridCeilTweenBase::ItemsTweenStep1() {
    ++ceilIndex;
    const int32_t count = CellCount();
    if (ceilIndex >= count) return;
    engine::GameObject* cell = CellAt(ceilIndex);
    if (cell) {
        cell->SetActive(true);
        if (engine::UIWidget* w = WidgetOf(cell)) Enter(cell, w);
    }
    if (ceilIndex < count - 1) {
        After(ceilTweenInterval, [this] {
            Logger::Log("start tweenStep1");
            ItemsTweenStep1();
        });
    } else if (!bGrid && effectController) {
        // Cleared as the last part starts its entry, so CeilsAppear accepts a new run from then
        // on.
        effectController->bExecuting = false;
    }
}
