#pragma once
// The main screen, the hub of the airport.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class MainUIFrame : public GUIFrame {
public:
    explicit MainUIFrame(int id = GUIFrameID::MainUIFrame);
    ~MainUIFrame() override;
    // Asks the server for the campaigns while the player data has none yet.
    void Active() override;
    static inline MainUIFrame* Instance = nullptr;
    // Whether the main screen shows its advert offer for acceleration power or its advert shop group.
    static inline bool bShowSpecialGroup = false;

    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    // The airport shows the screen in its normal state; the screen has no other state.
    void NormalState() {}
    // Starts the newbie guide that fits the company's progress.
    void CheckNiewbieGuide();
    // The world button: to the world map.
    void ClickWorldMsg();

    // Hides or shows the main button group while the screen is open (its view's "ShowBtns").
    void ShowBtns(bool show);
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
    // What the mail and campaign replies call while the screen has no view: counted.
    static void RefreshMailRedDots() { ++mailRedDotRefreshes; }
    static void RefreshCommerisalBtns() { ++commersialBtnRefreshes; }
    static inline int mailRedDotRefreshes = 0;
    static inline int commersialBtnRefreshes = 0;

    // The money advert's notice, counted until the view exists.
    static void OnMoneyByAdvCompleted() { ++moneyByAdvCompleted; }
    static inline int moneyByAdvCompleted = 0;
    // "GetPowerByAdvMsg": the acceleration-power advert; the rest of the screen's messages come with its view.
    void GetPowerByAdv();
    // The power advert: the acceleration power is full again.
    static void OnAdv2PowerCompeted();
    // The time-limited pack button after a pack purchase; counted until the view exists.
    static void RefreshTimeLimitPackBtn() { ++timeLimitPackRefreshes; }
    static inline int timeLimitPackRefreshes = 0;
};
