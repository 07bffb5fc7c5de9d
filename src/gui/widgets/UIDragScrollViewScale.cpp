/*
 * Sizes and layers one carousel item from the state of its scroll view. Input operations are
 * handed to the view while this component is active, and Update reads the view's position back
 * each frame, so items need no message when it moves. `index` must be on the same numbering as the
 * view's item index.
 */
#include "gui/widgets/UIDragScrollViewScale.h"

#include "gui/widgets/ScrollViewLookup.h"
#include "gui/widgets/UIScrollViewScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

UIDragScrollViewScale::UIDragScrollViewScale() {
    ExposeOperation("OnPress", [this](const engine::Variant& v) {
        PressThrough(this, v.AsBool(), scrollView, mScroll, mAutoFind);
    });
    ExposeOperation("OnDrag", [this](const engine::Variant&) {
        if (UIScrollViewScale* s = scrollView.Get(); s && isActiveAndEnabled()) s->Drag(engine::UICamera::currentDelta);
    });
    ExposeOperation("OnScroll", [this](const engine::Variant& v) {
        if (UIScrollViewScale* s = scrollView.Get(); s && isActiveAndEnabled()) s->Scroll(v.AsFloat());
    });
}

void UIDragScrollViewScale::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("scrollView")) scrollView = p.Get<UIScrollViewScale>("scrollView");
}

void UIDragScrollViewScale::FindScrollView() { LookUpScrollView(this, scrollView, mScroll, mAutoFind); }

void UIDragScrollViewScale::OnEnable() {
    mTrans = transform();
    if (mStarted && (mAutoFind || !scrollView)) FindScrollView();
}

void UIDragScrollViewScale::Start() {
    mStarted = true;
    FindScrollView();
    panel = gameObject()->GetComponent<engine::UIPanel>();
    totalItems = gameObject()->parent() ? gameObject()->parent()->childCount() : 0;
}

void UIDragScrollViewScale::Update() {
    const UIScrollViewScale* s = scrollView.Get();
    if (!s) return;
    // The scale falls with distance and stops at the minimum. With maximum 1, step 0.2, minimum
    // 0.5 and the view at 2.5, item 4 gets 0.7 and item 6 gets 0.5. The fractional position makes
    // sizes glide during a drag.
    const float scale =
        std::max(s->minScale, s->maxScale - s->scaleStep * std::abs(s->curIdxFloat - static_cast<float>(index)));
    transform()->SetLocalScale(engine::Vector3(scale));
    // Depth uses the whole index, so the current item lies on top and items equally far on either
    // side share a depth.
    if (engine::UIPanel* p = panel.Get()) p->depth = s->maxDepth - std::abs(s->currentItemIndex - index);
}
