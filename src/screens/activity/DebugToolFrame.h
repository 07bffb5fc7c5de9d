/*
 * Declares a frame whose message handlers are plain methods, with the crew and food shortcuts
 * sharing two private helpers that take a kind or a category.
 */
#pragma once
// The debug tool's screen: developer shortcuts that change the company directly.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class DebugToolFrame : public GUIFrame {
public:
    explicit DebugToolFrame(int id = GUIFrameID::DebugTool);
    ~DebugToolFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::debugToolFrame> Instance{};

    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // These methods are public because the message table, which lies outside the class, takes
    // their addresses.
    void HandleCloseMsg();
    void HandleChangeMoneyMsg();
    void DebugAddDiamondMsg();
    void DebugUpgradeMsg();
    void DebugAddRouteMsg();
    void DebugAddPilotMsg();
    void DebugAddHostressMsg();
    void DebugAddFood1Msg() { AddFood(1); }
    void DebugAddFood2Msg() { AddFood(2); }
    void DebugAddFood3Msg() { AddFood(3); }
    void DebugAClearIAPMsg();
    void DebugNoAdMsg();
    void DebugVIPMsg();
    void DebugAddLotteryTicketMsg();
    void ClickCityItemMsg(int32_t routeType);

private:
    // Both helpers add at most one item per call and show a toast when there is nothing left to
    // add.
    void AddCrew(int32_t kind);
    void AddFood(int32_t category);
};
