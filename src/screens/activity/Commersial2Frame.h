#pragma once
// The sponsor campaign screen of the second kind (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class Commersial2Frame : public GUIFrame {
public:
    explicit Commersial2Frame(int id = GUIFrameID::commersialType2Frame);
    ~Commersial2Frame() override;
    static inline Commersial2Frame* Instance = nullptr;

    // The server's campaign of this kind runs now (the game clock); a new edition first
    // forgets the tasks rewarded in the last one.
    static bool IsAvaialble();

    // Lottery tickets bought in the store, counted until the screen's view exists.
    static void GetTicket(int count) { ticketsBought += count; }
    static inline int ticketsBought = 0;
};
