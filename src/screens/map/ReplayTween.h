#pragma once
// Plays a tween component again from its start (nothing without one).
#include "engine/ui/UITweener.h"

inline void ReplayTween(engine::UITweener* t) {
    if (!t) return;
    t->ResetToBeginning();
    t->PlayForward();
}
