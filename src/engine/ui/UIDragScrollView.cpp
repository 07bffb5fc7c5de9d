/*
 * Forwards the touches an item receives to the scroll view it belongs to. Each operation looks the
 * view up through target() when the event arrives, so an event with no enabled view to go to is
 * dropped.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

UIDragScrollView::UIDragScrollView() {
    ExposeOperation("OnPress", [this](const Variant& v) {
        // False means the touch has come up, so the view is brought back within its bounds after a
        // drag, not during it.
        if (auto* s = target(); s && !v.AsBool() && s->restrictWithinPanel) s->RestrictWithinBounds();
    });
    ExposeOperation("OnDrag", [this](const Variant&) {
        if (auto* s = target()) s->Drag(UICamera::currentDelta);
    });
    ExposeOperation("OnScroll", [this](const Variant& v) {
        if (auto* s = target()) s->Scroll(v.AsFloat());
    });
}

UIScrollView* UIDragScrollView::target() const {
    // A switched-off scroll view does not move (a list too short to scroll switches its own off).
    UIScrollView* s = scrollView ? scrollView.Get() : gameObject()->GetComponentInParent<UIScrollView>();
    return s && s->enabled() ? s : nullptr;
}

void UIDragScrollView::ReadProps(const PropertyBag& p) {
    if (p.Has("scrollView")) scrollView = p.Get<UIScrollView>("scrollView");
}

}  // namespace engine
