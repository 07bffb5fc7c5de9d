/*
 * Lets a list header react to scrolling. While the scroll view has vertical momentum, each frame
 * asks the owning list to test visibility; the test compares the label with the panel and switches
 * the header's collider to match.
 */
#include "gui/widgets/InfiniteSectionBehavior.h"

#include "gui/widgets/InfiniteListPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

void InfiniteSectionBehavior::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("label")) label = p.Get<engine::UILabel>("label");
}

void InfiniteSectionBehavior::Start() {
    thisCollider = gameObject()->GetComponent<engine::BoxCollider>();
    transform()->SetLocalScale(engine::Vector3(1.0f));
}

bool InfiniteSectionBehavior::SeeVisibility() {
    engine::UIPanel* p = panel.Get();
    if (!p) return false;
    // Only a change goes further: turning visible enables the collider but still returns false, so
    // true marks just the step into hiding.
    const bool now = p->IsVisible(label.Get());
    if (now == isVisible) return false;
    isVisible = now;
    if (auto* c = thisCollider.Get()) c->SetEnabled(now);
    return !now;
}

void InfiniteSectionBehavior::Update() {
    InfiniteListPopulator* list = listPopulator.Get();
    engine::UIScrollView* sv = list ? list->draggablePanel.Get() : nullptr;
    if (sv && sv->currentMomentum.y != 0.0f) list->UpdateVisibility();
}
