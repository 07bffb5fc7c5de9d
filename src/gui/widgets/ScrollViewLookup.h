#pragma once
// How the per-item components of the paged, scaling and poster views find
// their scroll view: the nearest of its kind above them, remembered as found
// by themselves unless a template set another one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

template <class View>
void LookUpScrollView(engine::Component* self, engine::Handle<View>& scrollView, engine::Handle<View>& mScroll,
                      bool& mAutoFind) {
    View* found = self->gameObject()->template GetComponentInParent<View>();
    if (!scrollView) {
        scrollView = found;
        mAutoFind = true;
    } else if (scrollView.Get() == found) {
        mAutoFind = true;
    }
    mScroll = scrollView;
}

// A press on the item goes to the scroll view; on release a self-found one is looked up again.
template <class View>
void PressThrough(engine::Component* self, bool pressed, engine::Handle<View>& scrollView,
                  engine::Handle<View>& mScroll, bool& mAutoFind) {
    if (mAutoFind && mScroll.Get() != scrollView.Get()) mAutoFind = false;
    if (View* s = scrollView.Get(); s && self->isActiveAndEnabled())
        s->CallOperation("OnPress", engine::Variant(pressed));
    if (!pressed && mAutoFind) LookUpScrollView(self, scrollView, mScroll, mAutoFind);
}
