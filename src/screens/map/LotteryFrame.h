#pragma once
// The lottery wheel of the board's luck tiles: eight sectors, one weighted
// spin per opening with every fifth spin a better one, some prizes doubled by
// an advert, and the screen closing a second after its prize.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <vector>

class LotteryFrame : public GUIFrame {
public:
    struct Reward {
        int32_t rewardType = 0;
        int32_t rewardCount = 0;
    };

    explicit LotteryFrame(int id = GUIFrameID::LotteryFrame);
    ~LotteryFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::lotteryFrame> Instance{};

    void OnActivated() override;
    void DeActive() override;
    void Update() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    void InitLotteryReward();
    void DoStartLottery();
    // The wheel has stopped: money and energy are granted, the others offer doubling.
    void PrepareGetReward();
    void OnConfirmDoubleGet();
    void GrantLotteryReward(int times);
    void OnAddRewardDone4Lottery() {}

    // The doubling advert's grant (2), or the single prize (1).
    static void GetLotteryReward(int times);

    std::vector<Reward> lotteryRewards;
    int32_t lotteryRewardIdx = 1;
    int32_t lastLotteryRewardIdx = 0;
    bool bLotteryRotating = false;
    bool bResult = false;
    // The doubling advert was asked for and has not granted yet.
    bool bWaitingDoubleAdvert = false;

private:
    void CloseMsg();
};
