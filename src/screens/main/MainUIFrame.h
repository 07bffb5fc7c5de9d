#pragma once
// The main screen, as far as the company model reads it.
class MainUIFrame {
public:
    // Whether the main screen shows its special group (a panel over the hub).
    static inline bool bShowSpecialGroup = false;
};
