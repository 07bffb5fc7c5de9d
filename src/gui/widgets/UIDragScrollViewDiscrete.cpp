/*
 * Turns a drag into a timed one-page move of the parent scroll view. The drag operation calls
 * StartMove, which fixes the direction; Update then moves the view each frame until a page width
 * is covered or the view restricts it, and OnMoveCompleted has the view refresh its current index.
 * Further drags are ignored while a flip runs.
 */
#include "gui/widgets/UIDragScrollViewDiscrete.h"

#include "gui/widgets/ScrollViewLookup.h"
#include "gui/widgets/UIScrollViewDiscrete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"

#include <cmath>

UIDragScrollViewDiscrete::UIDragScrollViewDiscrete() {
    ExposeOperation("OnPress", [this](const engine::Variant& v) {
        PressThrough(this, v.AsBool(), scrollView, mScroll, mAutoFind);
    });
    ExposeOperation("OnDrag", [this](const engine::Variant&) { StartMove(engine::UICamera::currentDelta); });
}

void UIDragScrollViewDiscrete::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("scrollView")) scrollView = p.Get<UIScrollViewDiscrete>("scrollView");
    moveSpeed = p.GetFloat("moveSpeed", moveSpeed);
}

void UIDragScrollViewDiscrete::FindScrollView() { LookUpScrollView(this, scrollView, mScroll, mAutoFind); }

void UIDragScrollViewDiscrete::OnEnable() {
    mTrans = transform();
    // Before Start has run the lookup is left to it; later enables search again only for a view
    // that was found by itself or is missing.
    if (mStarted && (mAutoFind || !scrollView)) FindScrollView();
}

void UIDragScrollViewDiscrete::Start() {
    mStarted = true;
    FindScrollView();
    engine::UIPanel* p = scrollView ? scrollView->panel() : nullptr;
    // One flip covers the width of the panel's base clip region, so the pages must be spaced by
    // that width.
    totalDistance = p ? p->baseClipRegion.width : 0.0f;
    distanceMoved = 0.0f;
    bMoving = false;
    totalItems = gameObject()->parent() ? gameObject()->parent()->childCount() : 0;
}

void UIDragScrollViewDiscrete::StartMove(const engine::Vector2& delta) {
    // The content does not follow the finger: a drag only starts a flip.
    if (bMoving || !scrollView || !gameObject()->activeInHierarchy()) return;
    distanceMoved = 0.0f;
    bMoving = true;
    // Only the sign of the horizontal delta counts, not its size; zero counts as rightward.
    moveDir = delta.x >= 0.0f ? 1.0f : -1.0f;
}

void UIDragScrollViewDiscrete::OnMoveCompleted() {
    if (UIScrollViewDiscrete* s = scrollView.Get()) s->RefreshCurrentItemIndex();
}

void UIDragScrollViewDiscrete::Update() {
    if (!bMoving) return;
    UIScrollViewDiscrete* s = scrollView.Get();
    if (!s) return;
    const float step = moveSpeed * moveDir * engine::Time::deltaTime;
    if (std::abs(distanceMoved + step) > totalDistance) {
        // The last step is cut to land exactly on the page: with a distance of 400, 390 covered
        // and a step of 20, only 10 is moved. `distanceMoved` is signed, so the rest is taken from
        // its size and given the step's sign.
        const float rest = totalDistance - std::abs(distanceMoved);
        s->MoveRelative(engine::Vector3(step >= 0.0f ? rest : -rest, 0.0f, 0.0f));
        bMoving = false;
        OnMoveCompleted();
        return;
    }
    distanceMoved += step;
    s->MoveRelative(engine::Vector3(step, 0.0f, 0.0f));
    if (s->ApplyRestrictWithinPanel()) {
        bMoving = false;
        OnMoveCompleted();
    }
}
