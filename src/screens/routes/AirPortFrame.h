#pragma once
// The facility build list (a window): for every buildable facility type the
// next instance the player may build, with its price.
#include "screens/ScreenInstances.h"
#include <cstdint>

#include "engine/core/Task.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

class AirPortFrame : public GUIFrame {
public:
    explicit AirPortFrame(int id = GUIFrameID::AirPortFrame);
    ~AirPortFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::airPortFrame> Instance{};

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    void OnCashChange();

    // Builds the next instance of the type; the list closes when the scene has it.
    engine::Task<void> BuildItem(int32_t type);
    // True from the payment of a build until its scene steps end.
    bool bBuilding = false;

private:
    int cashToken = 0;
};
