#pragma once
// The sign-in reward screen (a window): seven daily slots, the one of the day
// taken once, optionally doubled by a rewarded advert.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class SignInFrame : public GUIFrame {
public:
    explicit SignInFrame(int id = GUIFrameID::SignInRewardFrame);
    ~SignInFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::signInFrame> Instance{};

    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The double-reward advert completed: the claim of `day2Get`, doubled.
    static void GetRewardDouble();

    // Starts the claim of slot `day` (the seventh at once, the others after the double question).
    void ClickReward(int32_t day);
    void GetReward();

    int32_t day2Get = 0;
    int32_t coef = 1;
};
