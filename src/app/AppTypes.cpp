/*
 * Fills the component registry, pairing each type with the string that templates and scenes use
 * for it. The string is independent of the C++ name: after renaming a class, keep the key, or data
 * that uses the old one no longer matches.
 */
#include "app/AppTypes.h"

#include "gui/widgets/AutomaticAdaptation.h"
#include "app/CustomUpdater.h"
#include "app/DeActiveAfterStart.h"
#include "gui/widgets/DeactiveAfterTime.h"
#include "app/FPSCounter.h"
#include "app/Immortal.h"
#include "gui/widgets/KeepLayer.h"
#include "app/Main.h"
#include "assets/PlayBtnSound.h"

#include "engine/core/TypeRegistry.h"

void RegisterAppTypes() {
    auto& r = engine::TypeRegistry::Components();
    r.Register<Main>("Main");
    r.Register<AutomaticAdaptation>("AutomaticAdaptation");
    r.Register<CustomUpdater>("CustomUpdater");
    r.Register<DeactiveAfterTime>("DeactiveAfterTime");
    r.Register<DeActiveAfterStart>("DeActiveAfterStart");
    r.Register<Immortal>("Immortal");
    r.Register<KeepLayer>("KeepLayer");
    r.Register<FPSCounter>("FPSCounter");
    r.Register<PlayBtnSound>("PlayBtnSound");
}
