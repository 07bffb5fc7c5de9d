#pragma once
// The walkthrough hint screen's view: the mask with a clear window at the
// hinted widget and the hint's text beside it.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class UILabel;
class UIWidget;
}  // namespace engine

class AccwizFrameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    AccwizFrameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;

    void UpdateBgClip(engine::GameObject* target);
    // A moment after the target is set, when its layout has settled: the mask's
    // collider, the clear window's move and the label's place.
    void DoUpdateBgClip();
    // Once the window has arrived: the label takes the hint's text and its place.
    void ShowHint();

    engine::Handle<engine::GameObject> BgMask;
    engine::Handle<engine::GameObject> ClickHint;
    engine::Handle<engine::UILabel> hintLabel;
    engine::Vector3 hintLabelPos{0.0f};
    engine::Handle<engine::UIWidget> spriteCompont;
};
