#include "screens/operations/LevelPreviewFrame.h"

LevelPreviewFrame::LevelPreviewFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

LevelPreviewFrame::~LevelPreviewFrame() {
    if (Instance == this) Instance = nullptr;
}

void LevelPreviewFrame::RefreshCompanyLevelPreview() {
    if (IsActive()) CallWapperFunction("RefreshLevelStandards");
}
