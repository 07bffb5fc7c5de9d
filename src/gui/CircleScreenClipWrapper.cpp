/*
 * Turns the frame's "StartAnim" operation into a tween on the clip widget. The direction is read
 * from the frame's shared bDarkScreen at the moment of the call, so the flag must be set before
 * the operation runs.
 */
#include "gui/CircleScreenClipWrapper.h"

#include "gui/CircleScreenClipFrame.h"
#include "gui/widgets/CircleScreenClip.h"

#include "engine/ui/PropertyBag.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kCircleScreenClipWrapperOperations[] = {
    "StartAnim",
};
}  // namespace
const ViewNames CircleScreenClipWrapper::kNames{kCircleScreenClipWrapperOperations, {}};

CircleScreenClipWrapper::CircleScreenClipWrapper() {
    ExposeOperation("StartAnim", [this](const engine::Variant&) { StartAnim(); });
}

void CircleScreenClipWrapper::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("clip")) clip = p.Get<CircleScreenClip>("clip");
}

void CircleScreenClipWrapper::StartAnim() {
    // Resolved anew on each call; with no clip the operation does nothing.
    CircleScreenClip* c = clip.Get();
    if (!c) return;
    if (CircleScreenClipFrame::bDarkScreen) c->StartTween(true);
    else c->StartTweenInverse(true);
}
