#pragma once
// The card game of the board's card tiles: twelve face-down cards hide six
// pictures twice; twelve taps turn them two at a time and each pair found is
// paid in money.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include "engine/core/Handle.h"

#include <array>
#include <cstdint>

class cardGameItem;

class CardGameFrame : public GUIFrame {
public:
    explicit CardGameFrame(int id = GUIFrameID::CardGameFrame);
    ~CardGameFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::cardGameFrame> Instance{};

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    void RefreshCardNumbers();
    void OnItemClicked(cardGameItem* card);
    void RefreshInfo(bool bPair);
    // The end, once per game whatever the argument: the toast and the reward.
    void OnGameDone(bool bSuccess);
    // The first card that lands starts the count; the others do nothing.
    void StartRewardAnimation();

    int32_t ClickTimesLeft() const { return clickTimesLeft; }
    int32_t PairCountDone() const { return pairCountDone; }

    static constexpr int kCards = 12;
    static constexpr int kPairs = 6;

    std::array<int32_t, kCards> numbers{};
    engine::Handle<cardGameItem> clickedItem1, clickedItem2;
    int32_t clickTimesLeft = kCards;
    int32_t pairCountDone = 0;
    int32_t rewardCount = 0;
    bool bPairing = false;
    bool bFinished = false;
    bool bPlayingResult = false;
    bool bDoingClose = false;

private:
    void CloseMsg();
    void GiveupMsgg();
};
