/*
 * Tracks which page of a scroll view is showing and reflects it in a row of indicator sprites.
 * Start counts the children of "Grid" and creates one indicator per page, the first at full alpha
 * and the rest at half. RefreshCurrentItemIndex derives the page from the panel's clip offset and
 * updates the alphas when it changes. Page numbers start at 1, while the indicators vector starts
 * at 0.
 */
#include "gui/widgets/UIScrollViewDiscrete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <cmath>

void UIScrollViewDiscrete::ReadProps(const engine::PropertyBag& p) {
    UIScrollView::ReadProps(p);
    indicatorPrefab = p.GetAsset("indicatorPrefab");
    if (engine::GameObject* g = p.GetObject("indicatorGroup")) indicatorGroup = g->transform();
}

void UIScrollViewDiscrete::Start() {
    engine::GameObject* grid = gameObject()->Find("Grid");
    totalItems = grid ? grid->childCount() : 0;
    auto prefab = indicatorPrefab.empty() ? nullptr : engine::TemplateLibrary::Load(indicatorPrefab);
    engine::GameObject* parent = indicatorGroup ? indicatorGroup->gameObject() : nullptr;
    if (prefab && parent) {
        for (int32_t i = 1; i <= totalItems; ++i) {
            engine::GameObject* go = prefab->Instantiate(parent);
            auto* s = go ? go->GetComponent<engine::UISprite>() : nullptr;
            if (!s) continue;
            const float w = static_cast<float>(s->width());
            go->transform()->SetLocalScale(engine::Vector3(1.0f));
            // Spreads the indicators around the group's origin, one sprite width apart: four of
            // width 20 sit at -40, -20, 0 and 20.
            go->transform()->SetLocalPosition(engine::Vector3(
                -(static_cast<float>(totalItems) * w) / 2.0f + static_cast<float>(i - 1) * w, 0.0f, 0.0f));
            s->SetAlpha(i == 1 ? 1.0f : 0.5f);
            indicators.emplace_back(s);
        }
    }
    currentItemIndex = 1;
}

void UIScrollViewDiscrete::RefreshCurrentItemIndex() {
    engine::UIPanel* p = panel();
    if (!p) return;
    // Rounds to the nearest page: an offset of 1300 with pages 600 wide gives 2.17, so page 3.
    // Under the default rounding mode an exact half goes to the even number.
    const int32_t n = static_cast<int32_t>(std::nearbyint(p->clipOffset.x / p->baseClipRegion.width)) + 1;
    engine::Log::Info("current item NO is {}/ {}", n, totalItems);
    if (n == currentItemIndex) return;
    for (size_t i = 0; i < indicators.size(); ++i)
        if (auto* s = indicators[i].Get()) s->SetAlpha(static_cast<int32_t>(i) + 1 == n ? 1.0f : 0.5f);
    currentItemIndex = n;
}

bool UIScrollViewDiscrete::ApplyRestrictWithinPanel() {
    engine::UIPanel* p = panel();
    // MomentumAndSpring is excluded from the immediate pull, as are panels without clipping.
    if (!restrictWithinPanel || !p || !p->hasClipping() || dragEffect == DragEffect::MomentumAndSpring) return false;
    return RestrictWithinBounds(shouldMoveHorizontally(), shouldMoveVertically());
}

void UIScrollViewDiscrete::OnDestroy() {
    for (auto& h : indicators)
        if (auto* s = h.Get()) engine::Object::DestroyImmediate(s->gameObject());
    indicators.clear();
}
