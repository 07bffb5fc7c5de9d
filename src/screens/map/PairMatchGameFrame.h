#pragma once
// The pair-match training game's screen over its playground: the staff screen
// sets the book kind and shows the playground, which opens this screen.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>

class PairMatchGameFrame : public GUIFrame {
public:
    explicit PairMatchGameFrame(int id = GUIFrameID::PairMatchGameFrame);
    ~PairMatchGameFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::pairMatchGameFrame> Instance{};

    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    void OnGameStart();
    void OnPairDone();
    void OnGameDone();
    void OnPairPatternVFXFlyComplete(int32_t Id);
    // Giving up while playing: the play stays used and nothing is earned.
    void OnConfirmGiveup();

    // 1 pilot training, 2 hostess training.
    int32_t gameType = 1;

private:
    void CloseMsg();
    void Leave(bool withInterstitial);
};
