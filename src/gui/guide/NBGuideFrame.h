#pragma once
// The newbie guide's overlay: a mask with a clear window at the step's target
// and a talk bubble that tells the step's scenario. Only the guide opens and
// closes it.
#include "gui/GuiInstances.h"
#include <memory>

#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include "engine/core/Handle.h"

class NewbieGuideBlock;
class ScenarioConfig;

class NBGuideFrame : public GUIFrame {
public:
    explicit NBGuideFrame(int id = GUIFrameID::NBGuideFrame);
    ~NBGuideFrame() override;
    static constexpr engine::OwnedField<&GuiInstances::nBGuideFrame> Instance{};

    void Active() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    void ShowUI(engine::GameObject* curTarget, NewbieGuideBlock* ng);
    void HideUI();
    void RefreshUI();
    void RefreshTarget(bool bForce);
    engine::GameObject* TargetTrans() const { return Target.Get(); }

    std::shared_ptr<ScenarioConfig> StoryConfig;
    int storyID = 0;
    NewbieGuideBlock* nbGuide = nullptr;
    engine::Handle<engine::GameObject> Target;

private:
    void OnDialogueClick();
};
