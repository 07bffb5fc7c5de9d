#pragma once
// The scenario dialogue screen.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class ScenarioFrame : public GUIFrame {
public:
    explicit ScenarioFrame(int id = GUIFrameID::ScenarioFrame);
    ~ScenarioFrame() override;
    static inline ScenarioFrame* Instance = nullptr;
};
