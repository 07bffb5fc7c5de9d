/*
 * Fills the shared component registry with the widget classes, each bound to a string, and then
 * installs the cell tweens. Each Register call takes the class itself as its template argument,
 * which is why the widget headers are included here. The function keeps no state and has no guard
 * of its own, so a second call would run all of it again.
 */
#include "gui/widgets/WidgetTypes.h"

#include "gui/widgets/CircleScreenClip.h"
#include "gui/widgets/BezierVFX2D.h"
#include "gui/widgets/EffectForDialogInFrame.h"
#include "gui/widgets/EffectForNumberChange.h"
#include "gui/widgets/EffectScale.h"
#include "gui/widgets/NumberAnim.h"
#include "gui/widgets/PercentAnim.h"
#include "gui/widgets/ProgressWrapper.h"
#include "gui/widgets/ShowAndFly.h"
#include "gui/widgets/TwoStepsFly.h"
#include "gui/widgets/UIObjectFly.h"
#include "gui/widgets/UIVfxTexture.h"
#include "gui/widgets/UIScrollViewDiscrete.h"
#include "gui/widgets/UIDragScrollViewDiscrete.h"
#include "gui/widgets/UIScrollViewScale.h"
#include "gui/widgets/UIDragScrollViewScale.h"
#include "gui/widgets/UIScrollViewAutoMove.h"
#include "gui/widgets/UIPosterMgr.h"
#include "gui/widgets/UIDynamicPoster.h"
#include "gui/widgets/UIPerspectiveFx.h"
#include "gui/widgets/EffectForPartShownByOrder.h"
#include "gui/widgets/GridCeilFadeIn.h"
#include "gui/widgets/GridCeilMoveInHorizentally.h"
#include "gui/widgets/GridCeilMoveInVertically.h"
#include "gui/widgets/GridCeilMoveTwoStepIn.h"
#include "gui/widgets/GridCeilScaleFadeIn.h"
#include "gui/widgets/GridCeilScaleIn.h"
#include "gui/widgets/GridCeilTweens.h"
#include "gui/widgets/InfiniteItemBehavior.h"
#include "gui/widgets/InfiniteItemWith3D.h"
#include "gui/widgets/InfiniteItemWith3DMgr.h"
#include "gui/widgets/InfiniteListPopulator.h"
#include "gui/widgets/InfiniteSectionBehavior.h"
#include "gui/widgets/MyUIInput.h"
#include "gui/widgets/SwitchScreenClip.h"
#include "gui/widgets/UIMaskAnim.h"

#include "engine/core/TypeRegistry.h"

// A new widget needs two additions in step: its header above and a Register line here.
void RegisterWidgetTypes() {
    // The reference is essential: the lines below must fill the shared registry, not a local copy
    // of it.
    auto& r = engine::TypeRegistry::Components();
    // The string is written out apart from the class name, so renaming a class in C++ does not
    // rename it for templates. Keep the string as it is unless the templates that use it change
    // too.
    r.Register<InfiniteListPopulator>("InfiniteListPopulator");
    r.Register<InfiniteItemBehavior>("InfiniteItemBehavior");
    r.Register<InfiniteSectionBehavior>("InfiniteSectionBehavior");
    r.Register<InfiniteItemWith3D>("InfiniteItemWith3D");
    r.Register<InfiniteItemWith3DMgr>("InfiniteItemWith3DMgr");
    r.Register<MyUIInput>("MyUIInput");
    r.Register<CircleScreenClip>("CircleScreenClip");
    r.Register<SwitchScreenClip>("SwitchScreenClip");
    r.Register<UIMaskAnim>("UIMaskAnim");
    r.Register<EffectForPartShownByOrder>("EffectForPartShownByOrder");
    r.Register<GridCeilFadeIn>("GridCeilFadeIn");
    r.Register<GridCeilScaleFadeIn>("GridCeilScaleFadeIn");
    r.Register<GridCeilScaleIn>("GridCeilScaleIn");
    r.Register<GridCeilMoveTwoStepIn>("GridCeilMoveTwoStepIn");
    // This spelling is part of the key. Correcting it here alone would break the match with
    // templates that use it.
    r.Register<GridCeilMoveInHorizentally>("GridCeilMoveInHorizentally");
    r.Register<GridCeilMoveInVertically>("GridCeilMoveInVertically");
    r.Register<BezierVFX2D>("BezierVFX2D");
    r.Register<EffectForDialogInFrame>("EffectForDialogInFrame");
    r.Register<EffectForNumberChange>("EffectForNumberChange");
    r.Register<EffectScale>("EffectScale");
    r.Register<NumberAnim>("NumberAnim");
    r.Register<PercentAnim>("PercentAnim");
    r.Register<ProgressWrapper>("ProgressWrapper");
    r.Register<ShowAndFly>("ShowAndFly");
    r.Register<TwoStepsFly>("TwoStepsFly");
    r.Register<UIObjectFly>("UIObjectFly");
    r.Register<UIVfxTexture>("UIVfxTexture");
    r.Register<UIScrollViewDiscrete>("UIScrollViewDiscrete");
    r.Register<UIDragScrollViewDiscrete>("UIDragScrollViewDiscrete");
    r.Register<UIScrollViewScale>("UIScrollViewScale");
    r.Register<UIDragScrollViewScale>("UIDragScrollViewScale");
    r.Register<UIScrollViewAutoMove>("UIScrollViewAutoMove");
    r.Register<UIPosterMgr>("UIPosterMgr");
    r.Register<UIDynamicPoster>("UIDynamicPoster");
    r.Register<UIPerspectiveFx>("UIPerspectiveFx");
    // The tweens are installed separately from the registry. Without this call the grid components
    // would still be registered, but this function would no longer set up the cell-appearance
    // tweens.
    InstallCeilTweens();
}
