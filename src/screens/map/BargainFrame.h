#pragma once
// The bargain screen: a three-reel slot game for training. The number of
// columns that stop on the goal picture is the result the staff screen turns
// into train books.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>

class BargainFrame : public GUIFrame {
public:
    explicit BargainFrame(int id = GUIFrameID::BargainFrame);
    ~BargainFrame() override;
    // The first screen built; later constructions leave it.
    static constexpr engine::OwnedField<&ScreenInstances::bargainFrame> instance{};

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    void OnConfirmGiveup();

    int32_t goalId = 0;
    int32_t result = 0;
    int32_t roleId = 0;
    bool bStarted = false;

private:
    void HandleStartMsg();
    void HandleCloseMsg(int32_t payload);
};
