#pragma once
// The main screen, as far as the company model reads it.
class MainUIFrame {
public:
    // Whether the main screen shows its special group (a panel over the hub).
    static inline bool bShowSpecialGroup = false;

    // Refreshes the company model asks for; counted until the screen's view exists.
    static void UpdateTaskBar() { ++taskBarUpdates; }
    static void RefreshButtons() { ++buttonRefreshes; }
    static void RefreshTodayAdvMana() { ++todayAdvManaRefreshes; }
    static inline int taskBarUpdates = 0;
    static inline int buttonRefreshes = 0;
    static inline int todayAdvManaRefreshes = 0;
};
