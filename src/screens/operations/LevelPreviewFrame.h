#pragma once
// The company-level preview (a window).
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class LevelPreviewFrame : public GUIFrame {
public:
    explicit LevelPreviewFrame(int id = GUIFrameID::LevelPreviewFrame);
    ~LevelPreviewFrame() override;
    static inline LevelPreviewFrame* Instance = nullptr;

    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // What the company model calls while the screen has no behaviour yet.
    // The screen shows a level-up rather than a preview.
    static inline bool bUpgrading = false;
    static void ResetPage() { ++pageResets; }
    static inline int pageResets = 0;
    // The route count, researched foods and crew change the standards shown.
    void RefreshCompanyLevelPreview();
};
