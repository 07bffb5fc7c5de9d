/*
 * Turns engine events on one pooled row into calls on its list, and list data into a message to
 * the row's own object. The list sets itemDataIndex, panel and listPopulator before it delivers
 * data. While the list has momentum, Update asks it for a visibility pass, and that pass calls
 * back into SeeVisibility.
 */
#include "gui/widgets/InfiniteItemBehavior.h"

#include "gui/widgets/InfiniteListPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace {
void PlayScale(engine::TweenScale* t, float to) {
    if (!t) return;
    // Starting from the present scale avoids a jump: a release at 0.99, halfway through a press,
    // runs from 0.99 to 1.
    t->from = t->value();
    t->to = engine::Vector3(to);
    t->duration = 0.2f;
    t->style = engine::UITweener::Style::Once;
    t->ResetToBeginning();
    t->Play(true);
}
}  // namespace

InfiniteItemBehavior::InfiniteItemBehavior() {
    ExposeOperation("OnPress", [this](const engine::Variant& v) {
        const bool down = v.AsBool();
        if (InfiniteListPopulator* list = listPopulator.Get()) list->ItemIsPressed(itemDataIndex, down);
        if (down) {
            // Both tweens drive the same scale, so the opposite one stops before this one starts.
            if (auto* o = tweenScaleOther.Get()) o->SetEnabled(false);
            PlayScale(tweenScale.Get(), 0.98f);
        } else {
            if (auto* o = tweenScale.Get()) o->SetEnabled(false);
            PlayScale(tweenScaleOther.Get(), 1.0f);
        }
    });
    ExposeOperation("OnClick", [this](const engine::Variant&) {
        if (InfiniteListPopulator* list = listPopulator.Get()) list->ItemClicked(itemDataIndex);
    });
}

void InfiniteItemBehavior::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("backgroundSprite")) backgroundSprite = p.Get<engine::UIWidget>("backgroundSprite");
    initiateCallback = p.GetString("initiateCallback", initiateCallback);
}

void InfiniteItemBehavior::SetData() {
    if (data.IsNone()) return;
    const engine::Variant d = data;
    // Cleared before the message goes out, so data the receiver stores during the call is not
    // wiped afterwards.
    data = engine::Variant();
    gameObject()->SendMessage(initiateCallback, d, true);
}

void InfiniteItemBehavior::Start() {
    thisCollider = gameObject()->GetComponent<engine::BoxCollider>();
    tweenScale = gameObject()->AddComponent<engine::TweenScale>();
    tweenScaleOther = gameObject()->AddComponent<engine::TweenScale>();
    tweenScale->SetEnabled(false);
    tweenScaleOther->SetEnabled(false);
    transform()->SetLocalScale(engine::Vector3(1.0f));
}

bool InfiniteItemBehavior::SeeVisibility() {
    engine::UIPanel* p = panel.Get();
    if (!p) return false;
    const bool now = p->IsVisible(backgroundSprite.Get());
    if (now == isVisible) return false;
    // OnShow and OnHide run while isVisible still holds the old state.
    if (now) OnShow();
    else OnHide();
    isVisible = now;
    if (auto* c = thisCollider.Get()) c->SetEnabled(true);
    return !now;
}

void InfiniteItemBehavior::Update() {
    InfiniteListPopulator* list = listPopulator.Get();
    engine::UIScrollView* sv = list ? list->draggablePanel.Get() : nullptr;
    // Only a moving list can change what shows.
    if (sv && sv->currentMomentum.y != 0.0f) list->UpdateVisibility();
}
