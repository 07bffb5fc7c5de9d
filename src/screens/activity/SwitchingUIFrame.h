#pragma once
// The switching screen of animated scene changes.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class SwitchingUIFrame : public GUIFrame {
public:
    explicit SwitchingUIFrame(int id = GUIFrameID::SwitchingFrame);
    ~SwitchingUIFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::switchingUIFrame> Instance{};
    // The transition's fades: the view's operations of these names.
    void FadeIn() { CallWapperFunction("FadeIn"); }
    void FadeOut() { CallWapperFunction("FadeOut"); }
};
