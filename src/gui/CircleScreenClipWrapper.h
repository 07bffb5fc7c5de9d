#pragma once
// The view of the transition frame: "StartAnim" runs its clip in the frame's direction.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CircleScreenClip;

class CircleScreenClipWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    engine::Handle<CircleScreenClip> clip;

    CircleScreenClipWrapper();
    void StartAnim();
    void ReadProps(const engine::PropertyBag& p) override;
};
