#pragma once
// The world-map screen over the map's scene group: the new-route panel, through
// which the next route is negotiated, and the taps on the city markers.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <memory>

struct PBRoute;

struct ChangeNotice;
class MapFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit MapFrame(int id = GUIFrameID::MapFrame);
    ~MapFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::mapFrame> Instance{};

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The negotiation is over: the panel shows the new-route button again.
    void RefreshNewRoute();

    int32_t cityDetailId = 0;
    std::shared_ptr<PBRoute> selectedCityRoute;
    int32_t newRouteCity = 0;
    int32_t selectedCityChildItem = 0;

private:
    void Handle(const std::string& name, GUIMsg& msg);
    void ClickMark(int32_t city);
    void TryNewRoute();
    void ConfirmNewRoute();
    void SpeedUpNewRoute();
    int cashToken = -1;
};
