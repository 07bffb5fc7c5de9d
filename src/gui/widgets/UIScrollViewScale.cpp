/*
 * Keeps the index of the item at the clip position up to date as the view scrolls. Start numbers
 * the draggable children of "Grid" from 1, and every MoveRelative recomputes the index. The
 * fractional position stays in curIdxFloat beside the rounded one.
 */
#include "gui/widgets/UIScrollViewScale.h"

#include "gui/widgets/UIDragScrollViewScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIPanel.h"

#include <cmath>

void UIScrollViewScale::ReadProps(const engine::PropertyBag& p) {
    UIScrollView::ReadProps(p);
    itemWidth = p.GetFloat("itemWidth", itemWidth);
    maxScale = p.GetFloat("maxScale", maxScale);
    minScale = p.GetFloat("minScale", minScale);
    scaleStep = p.GetFloat("scaleStep", scaleStep);
    maxDepth = p.GetInt("maxDepth", maxDepth);
}

void UIScrollViewScale::Start() {
    engine::GameObject* grid = gameObject()->Find("Grid");
    totalItems = grid ? grid->childCount() : 0;
    for (int32_t i = 0; i < totalItems; ++i)
        if (auto* d = grid->GetChild(i)->GetComponent<UIDragScrollViewScale>()) d->index = i + 1;
    RefreshCurrentItemIndex();
}

void UIScrollViewScale::MoveRelative(const engine::Vector3& relative) {
    UIScrollView::MoveRelative(relative);
    // Runs after the base class has moved the view, so the index is computed from the new offset.
    RefreshCurrentItemIndex();
}

void UIScrollViewScale::RefreshCurrentItemIndex() {
    engine::UIPanel* p = panel();
    // A zero itemWidth would divide by zero, so both indexes keep their last values.
    if (!p || itemWidth == 0.0f) return;
    // An offset of 250 with itemWidth 100 gives 3.5, which rounds to item 4; an offset of 150
    // gives 2.5, which rounds to item 2.
    curIdxFloat = p->clipOffset.x / itemWidth + 1.0f;
    currentItemIndex = static_cast<int32_t>(std::nearbyint(curIdxFloat));  // halves to even
    engine::Log::Info("current item NO is {}/ {}", currentItemIndex, totalItems);
}
