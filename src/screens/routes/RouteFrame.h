#pragma once
// The route list: a row per route of the company, a row for the route under
// negotiation, the day's route income; opens a route's detail and starts the
// negotiation of the next route.
#include "screens/ScreenInstances.h"
#include <string>

#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

struct ChangeNotice;
class RouteFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit RouteFrame(int id = GUIFrameID::RouteFrame);
    ~RouteFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::routeFrame> Instance{};

    void Active() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // Redraws the route list, from scratch with bReset.
    void Refresh(bool bReset);
    void RefreshOneRoute(int routeId);
    // Redraws the list after the ticket-price raise ended.
    void OnRaisePriceCompleted();
    // The negotiation dialog's confirmation.
    void OnConfirmNewRoute();

private:
    void Dispatch(const std::string& name, int param);
    void AddNewRouteMsg();
    void SpeedUpNerwRoute();
};
