#pragma once
// The walkthrough hint screen (id 500): the mask over the hinted widget and its text.
#include "gui/GuiInstances.h"
#include <string>

#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include "engine/core/Handle.h"

class AccwizMgr;

class AccwizFrame : public GUIFrame {
public:
    static constexpr int kId = GUIFrameID::AccwizFrame;
    explicit AccwizFrame(int id = kId);
    ~AccwizFrame() override;
    static constexpr engine::OwnedField<&GuiInstances::accwizFrame> Instance{};

    void Active() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    void ShowUI(engine::GameObject* target, const std::string& text);
    void HideUI();

    // The hints this screen advances: the frame manager's unless set.
    AccwizMgr* hints = nullptr;
    AccwizMgr* Hints();
    std::string hintText;
    engine::Handle<engine::GameObject> Target;

private:
    void Refresh();
};
