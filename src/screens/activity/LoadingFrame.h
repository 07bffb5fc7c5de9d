#pragma once
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <memory>

class LoadingStateParam;

// The full-screen cover of a scene change; its view reads the loading state's parameter.
class LoadingFrame : public GUIFrame {
public:
    explicit LoadingFrame(int id = GUIFrameID::LoadingFrame);
    ~LoadingFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::loadingFrame> instance{};
    // The parameter of the current loading-state entry.
    std::shared_ptr<LoadingStateParam> param;

    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    void HandleXMessage() {}
};
