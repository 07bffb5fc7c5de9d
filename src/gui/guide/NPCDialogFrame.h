#pragma once
// The NPC dialogue screen: a character speaks a scenario, or one text, typed
// out in a bubble; the confirm callback runs once the player has read to the end.
#include "gui/GuiInstances.h"
#include <functional>
#include <string>

#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class NPCDialogFrame : public GUIFrame {
public:
    explicit NPCDialogFrame(int id = GUIFrameID::NPCDialogFrame);
    ~NPCDialogFrame() override;
    static constexpr engine::OwnedField<&GuiInstances::nPCDialogFrame> Instance{};

    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // What the NPC dialogue service does: fill the talk and open the screen, or
    // restart the talk in place when it is open.
    static void Show(int scenarioID, const std::string& msg, int npcRoleID, std::function<void()> onConfirm,
                     int param1);

    void StartDialog();
    void OnDialogCompleted();

    int scenarioId = 0;
    std::string messageStr;
    int roleId2Replace = 0;
    int param1 = 0;
    std::function<void()> proccessConfirm;
    bool bNewDialogAdded = false;
};
