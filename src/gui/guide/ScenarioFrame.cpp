#include "gui/guide/ScenarioFrame.h"

ScenarioFrame::ScenarioFrame(int id) : GUIFrame(id) {
    Instance = this;
}

ScenarioFrame::~ScenarioFrame() {
    if (Instance == this) Instance = nullptr;
}
