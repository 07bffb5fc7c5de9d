#pragma once
// The pair-match training game.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class PairMatchGameFrame : public GUIFrame {
public:
    explicit PairMatchGameFrame(int id = GUIFrameID::PairMatchGameFrame);
    ~PairMatchGameFrame() override;
    static inline PairMatchGameFrame* Instance = nullptr;
};
