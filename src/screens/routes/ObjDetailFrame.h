#pragma once
// The facility detail screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include "engine/core/Handle.h"

class passengerProcessorObj;

class ObjDetailFrame : public GUIFrame {
public:
    explicit ObjDetailFrame(int id = GUIFrameID::ObjDetailFrame);
    ~ObjDetailFrame() override;
    static inline ObjDetailFrame* Instance = nullptr;

    // The facility whose detail shows; empty once its object is gone.
    engine::Handle<passengerProcessorObj> myObj;
};
