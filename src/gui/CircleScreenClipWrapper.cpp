#include "gui/CircleScreenClipWrapper.h"

#include "gui/CircleScreenClipFrame.h"
#include "gui/widgets/CircleScreenClip.h"

#include "engine/ui/PropertyBag.h"

CircleScreenClipWrapper::CircleScreenClipWrapper() {
    ExposeOperation("StartAnim", [this](const engine::Variant&) { StartAnim(); });
}

void CircleScreenClipWrapper::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("clip")) clip = p.Get<CircleScreenClip>("clip");
}

void CircleScreenClipWrapper::StartAnim() {
    CircleScreenClip* c = clip.Get();
    if (!c) return;
    if (CircleScreenClipFrame::bDarkScreen) c->StartTween(true);
    else c->StartTweenInverse(true);
}
