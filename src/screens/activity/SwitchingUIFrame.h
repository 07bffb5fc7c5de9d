#pragma once
// The switching screen of animated scene changes.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class SwitchingUIFrame : public GUIFrame {
public:
    explicit SwitchingUIFrame(int id = GUIFrameID::SwitchingFrame);
    ~SwitchingUIFrame() override;
    static inline SwitchingUIFrame* Instance = nullptr;
    // The transition's fades: the view's operations of these names.
    void FadeIn() { CallWapperFunction("FadeIn"); }
    void FadeOut() { CallWapperFunction("FadeOut"); }
};
