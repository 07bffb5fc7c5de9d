#pragma once
// The promotion game of the board's promotion tiles: for a price the selected
// route runs a short promotion that makes it hot for a few days.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>

class PromotionGameFrame : public GUIFrame {
public:
    explicit PromotionGameFrame(int id = GUIFrameID::PromotionGameFrame);
    ~PromotionGameFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::promotionGameFrame> Instance{};

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // Closes the screen once the route is hot and redraws the board's exploration.
    void ShowResult();

    int32_t cost = 0;

private:
    void StartMsg();
    void CloseMsg();
};
