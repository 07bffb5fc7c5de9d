#pragma once
// The event hub of five pages: the seven-day sign-in reward (an advert doubles it),
// the slot machine's tickets, two contest pages without content and the prize wheel.
// No template is registered for its id and nothing builds it in the game, so it
// never opens; its rules stand here for the day it does.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <vector>

class EventEntranceFrame : public GUIFrame {
public:
    // A sign-in day (0 to 6) or a wheel slot (1 to 8): type 1 money, 2 diamonds,
    // 0 nothing, above 2 an unlock notice of that function id.
    struct Reward {
        int32_t day = 0;
        int32_t type = 0;
        int32_t count = 0;
    };

    explicit EventEntranceFrame(int id = GUIFrameID::EventEntranceFrame);
    ~EventEntranceFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::eventEntranceFrame> Instance{};

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    void InitRewards();
    void InitLotteryRewards();
    // The reward of the day: the one whose day is the sign-in day count modulo 7.
    const Reward* TodayReward() const;
    // Takes today's sign-in reward, times `coef` (1, or 2 after the doubling advert).
    void GetSignInReward(int32_t coef);
    // Turns the wheel to a drawn slot; the view's tweens end in OnLotteryDone.
    void StartLottery();
    // The wheel has stopped: the slot is paid.
    void OnLotteryDone();
    // Three operations no screen calls: the doubled slot-machine win, and the two returns.
    void OnConfirmPlayAdv();
    void OnCancelPlayAdv();
    void OnQuizContestQuit();

    int32_t startPageIndex = 0;
    std::vector<Reward> rewards;
    int32_t signInCoef = 1;
    // The slot machine's win; nothing sets it.
    int32_t reward = 0;
    std::vector<Reward> lotteryRewards;
    bool bLotteryRotating = false;
    int32_t lotteryRewardIdx = 1;
    int32_t lastLotteryRewardIdx = 0;

private:
    void CallView(const std::string& op, const engine::Variant& arg = {});
    void TigerMachineRewardDoubled();
    // The unlock notice of a function id, at `level`.
    static void ShowFunctionNotice(int32_t functionId, int32_t level);
};
