#pragma once
// The NPC dialogue screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class NPCDialogFrame : public GUIFrame {
public:
    explicit NPCDialogFrame(int id = GUIFrameID::NPCDialogFrame);
    ~NPCDialogFrame() override;
    static inline NPCDialogFrame* Instance = nullptr;
};
