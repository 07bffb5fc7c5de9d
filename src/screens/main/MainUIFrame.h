#pragma once
// The main screen, as far as the company model reads it.
class MainUIFrame {
public:
    // Whether the main screen shows its special group (a panel over the hub).
    static inline bool bShowSpecialGroup = false;
    // The open main screen's view, null while it is closed.
    static inline MainUIFrame* Instance = nullptr;

    // Plays the aeroplane animation of a take-off with the route's aeroplane level.
    void PlayTakeOffAnim(int airplaneLevel) { ++takeOffAnims; }
    // Redraws the acceleration bar.
    void RefreshAccleration() { ++accelerationRefreshes; }
    int takeOffAnims = 0;
    int accelerationRefreshes = 0;

    // Refreshes the company model asks for; counted until the screen's view exists.
    static void UpdateTaskBar() { ++taskBarUpdates; }
    static void RefreshButtons() { ++buttonRefreshes; }
    static void RefreshTodayAdvMana() { ++todayAdvManaRefreshes; }
    static inline int taskBarUpdates = 0;
    static inline int buttonRefreshes = 0;
    static inline int todayAdvManaRefreshes = 0;
};
