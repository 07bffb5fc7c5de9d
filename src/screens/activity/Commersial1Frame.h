#pragma once
// The sponsor campaign screen of the first kind (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class Commersial1Frame : public GUIFrame {
public:
    explicit Commersial1Frame(int id = GUIFrameID::commersialType1Frame);
    ~Commersial1Frame() override;
    static inline Commersial1Frame* Instance = nullptr;

    // The server's campaign of this kind runs now (the game clock); a new edition first
    // forgets the tasks rewarded in the last one.
    static bool IsAvaialble();
};
