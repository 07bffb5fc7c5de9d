#include "gui/widgets/WidgetTypes.h"

#include "gui/widgets/CircleScreenClip.h"
#include "gui/widgets/InfiniteItemBehavior.h"
#include "gui/widgets/InfiniteItemWith3D.h"
#include "gui/widgets/InfiniteItemWith3DMgr.h"
#include "gui/widgets/InfiniteListPopulator.h"
#include "gui/widgets/InfiniteSectionBehavior.h"
#include "gui/widgets/MyUIInput.h"
#include "gui/widgets/SwitchScreenClip.h"
#include "gui/widgets/UIMaskAnim.h"

#include "engine/core/TypeRegistry.h"

void RegisterWidgetTypes() {
    auto& r = engine::TypeRegistry::Components();
    r.Register<InfiniteListPopulator>("InfiniteListPopulator");
    r.Register<InfiniteItemBehavior>("InfiniteItemBehavior");
    r.Register<InfiniteSectionBehavior>("InfiniteSectionBehavior");
    r.Register<InfiniteItemWith3D>("InfiniteItemWith3D");
    r.Register<InfiniteItemWith3DMgr>("InfiniteItemWith3DMgr");
    r.Register<MyUIInput>("MyUIInput");
    r.Register<CircleScreenClip>("CircleScreenClip");
    r.Register<SwitchScreenClip>("SwitchScreenClip");
    r.Register<UIMaskAnim>("UIMaskAnim");
}
