#pragma once
// The daily finance screen (a window): one kept game day's money report at a time.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class DailyInfoFrame : public GUIFrame {
public:
    explicit DailyInfoFrame(int id = GUIFrameID::DailyInfoFrame);
    ~DailyInfoFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::dailyInfoFrame> Instance{};

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The shown record's index in the player's kept days, 0 for the newest.
    int32_t currentPageIdx = 0;
};
