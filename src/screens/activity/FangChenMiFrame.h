#pragma once
// The real-name form (modal).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class FangChenMiFrame : public GUIFrame {
public:
    explicit FangChenMiFrame(int id = GUIFrameID::IdFangChenMiFrame);
    ~FangChenMiFrame() override;
    static inline FangChenMiFrame* Instance = nullptr;
    // The real-name reply: the form does nothing with the result.
    static void OnSubmitInfoDone(int /*result*/) {}
};
