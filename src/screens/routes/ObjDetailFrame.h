#pragma once
// The facility detail screen: a built facility's name, the routes it serves
// and its upgradable parts.
#include "screens/ScreenInstances.h"
#include <cstdint>
#include <string>

#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include "engine/core/Handle.h"

class passengerProcessorObj;

class ObjDetailFrame : public GUIFrame {
public:
    explicit ObjDetailFrame(int id = GUIFrameID::ObjDetailFrame);
    ~ObjDetailFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::objDetailFrame> Instance{};

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    void OnCashChange();
    void SelectChildObject(int32_t type);

    // The facility shown, set by its tap before opening; empty once its object is gone.
    engine::Handle<passengerProcessorObj> myObj;
    int32_t selectedChildObjType = 0;

private:
    void Dispatch(const std::string& name, int param);
    void UpgradeChildObj();
    // Opens a route of the facility in the route detail, over this screen.
    void ClickRoute(int32_t routeType);
    int cashToken = 0;
};
