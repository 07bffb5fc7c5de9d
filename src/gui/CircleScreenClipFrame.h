#pragma once
// The circular screen transition: darkens the screen towards the clip's
// closed shape, or reveals it again; the frame closes when its tween ends.
#include "gui/GuiInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class CircleScreenClipFrame : public GUIFrame {
public:
    explicit CircleScreenClipFrame(int id = GUIFrameID::CirleScreenClipAnim);
    ~CircleScreenClipFrame() override;
    void Active() override;

    // Darkens (true) or reveals (false): restarts the open view in that
    // direction, or opens the frame.
    static void StartAnim(bool bDarkScreen);

    static constexpr engine::OwnedField<&GuiInstances::circleScreenClipFrame> Instance{};
    // Held by the running engine.
    struct Shared {
        bool bDarkScreen = false;
    };
    static constexpr engine::OwnedField<&Shared::bDarkScreen> bDarkScreen{};
};
