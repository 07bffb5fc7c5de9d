/*
 * Borrows the current engine's watch, so a trace must not outlive it.
 */
#include "app/AppStepTrace.h"

#include "engine/core/Engine.h"

AppStepTrace::AppStepTrace() {
    if (engine::Engine* e = engine::Engine::Current()) watch_ = e->FindOwned<AppStepWatch>();
}
