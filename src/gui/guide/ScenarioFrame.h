#pragma once
// The chat screen: plays a scenario as a growing column of chat bubbles, one
// line per tap, opened by the city board on a story tile.
#include "gui/GuiInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class ScenarioFrame : public GUIFrame {
public:
    explicit ScenarioFrame(int id = GUIFrameID::ScenarioFrame);
    ~ScenarioFrame() override;
    static constexpr engine::OwnedField<&GuiInstances::scenarioFrame> Instance{};

    void Active() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    int scenarioId = 0;
    int currentIdx = 0;
};
