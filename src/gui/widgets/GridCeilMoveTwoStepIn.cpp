/*
 * Alternates two steps over a grid's cells: ItemsTweenStep1 brings the next cell into the first
 * place, and ItemsTweenStep2 shifts the entered cells aside to free it. Each schedules the other
 * after tweenDuration, until the last cell has entered. It runs this sequence in place of the
 * base's BeginSequence and Enter.
 */
#include "gui/widgets/GridCeilMoveTwoStepIn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"

void GridCeilMoveTwoStepIn::StartTween(float duration, float interval, bool grid) {
    GridCeilTweenBase::StartTween(duration, interval, grid);
    if (!bGrid || CellCount() == 0) return;
    firstPos = CellAt(0)->transform()->localPosition();
    for (int32_t i = 0; i < CellCount(); ++i) {
        engine::GameObject* c = CellAt(i);
        c->transform()->SetLocalPosition(engine::Vector3(firstPos.x, firstPos.y + 40.0f, firstPos.z));
        c->SetActive(false);
    }
    ItemsTweenStep1();
}

void GridCeilMoveTwoStepIn::ItemsTweenStep1() {
    ++ceilIndex;
    const int32_t count = CellCount();
    if (ceilIndex >= count) return;
    engine::GameObject* cell = CellAt(ceilIndex);
    cell->SetActive(true);
    engine::TweenPosition::Begin(cell, tweenDuration, firstPos);
    if (engine::UIWidget* w = WidgetOf(cell)) {
        w->SetAlpha(0.001f);
        engine::TweenAlpha::Begin(cell, tweenDuration, 1.0f);
    }
    // No shift follows the last cell, so it keeps the first place.
    if (ceilIndex < count - 1) After(tweenDuration, [this] { ItemsTweenStep2(); });
}

void GridCeilMoveTwoStepIn::ItemsTweenStep2() {
    const engine::UIGrid* g = gridTran ? gridTran->gameObject()->GetComponent<engine::UIGrid>() : nullptr;
    const float w = g ? g->cellWidth : 0.0f;
    // With three cells 100 wide, the first ends 200 to the right, the second 100, and the third in
    // the first place.
    for (int32_t i = 0; i <= ceilIndex && i < CellCount(); ++i) {
        engine::GameObject* c = CellAt(i);
        engine::TweenPosition::Begin(c, tweenDuration,
                                     c->transform()->localPosition() + engine::Vector3(w, 0.0f, 0.0f));
    }
    After(tweenDuration, [this] { ItemsTweenStep1(); });
}
