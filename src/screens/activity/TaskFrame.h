#pragma once
// The task screen (a window): the current main tasks, their jumps and claims,
// and the bar towards the reward of every tenth claim.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include "engine/core/Task.h"

struct ChangeNotice;
class MainTaskConfig;

class TaskFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit TaskFrame(int id = GUIFrameID::TaskFrame);
    ~TaskFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::taskFrame> Instance{};

    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // Redraws the bonus of every tenth reward; nothing while the screen is closed.
    static void RefreshAccumulateReward();

    // Builds the next instance of facility type `objType`, under the build list's own checks.
    engine::Task<void> HandleTaskItemMsg(int32_t objType);
    // The claim of a done task's reward, and the jump to where a task is done.
    void GetReward(const MainTaskConfig& info, const engine::Vector3& iconPos);
    void Jump(const MainTaskConfig& info);
};
