#pragma once
// The company-level preview (a window): the standards of a level with the
// company's values, what it unlocks, and the company's statistics. Opened with
// an animation at every level-up; closing it then starts the follow-ups.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <string>

struct ChangeNotice;
class LevelPreviewFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit LevelPreviewFrame(int id = GUIFrameID::LevelPreviewFrame);
    ~LevelPreviewFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::levelPreviewFrame> Instance{};

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // What the screen keeps while closed, held by the running engine.
    struct Shared {
        bool bUpgrading = false;
    };
    // The company reached a level the screen has not yet closed on.
    static constexpr engine::OwnedField<&Shared::bUpgrading> bUpgrading{};
    static void ResetPage();
    // The route count, researched foods and crew change the standards shown.
    void RefreshCompanyLevelPreview();

    int32_t startPageIndex = 0;
    bool bPlayingUpgradeAnim = false;

private:
    // A level-up: the screen opens on it, or starts again from its first page.
    static void ShowLevelUp();
    void Handle(const std::string& name, GUIMsg& msg);
};
