#pragma once
// The facility detail screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class ObjDetailFrame : public GUIFrame {
public:
    explicit ObjDetailFrame(int id = GUIFrameID::ObjDetailFrame);
    ~ObjDetailFrame() override;
    static inline ObjDetailFrame* Instance = nullptr;
};
