#pragma once
// The view of the route detail screen: draws the shown route from the company
// and the design tables; the frame calls its operations by name.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class RouteConfig;
class ChildObjItem;

class RouteDetailWrapper : public engine::Component {
public:
    RouteDetailWrapper();
    void Awake() override;
    void Update() override;

    void Init();
    void SelectChild(int32_t type);
    void OnChildUpgraded(int32_t type);
    void RefreshTicketPrice();
    void RefreshFlight();
    void OnCashChange();
    void ShowItemDetail(bool bNextLevel);
    void ShowExplain(int32_t type);
    void ShowAdjustsFlight();
    void RefreshAdjustFlightStrings();
    void RefreshNoCrewWarning();
    void SwitchCrewTab();
    void RefreshSelectedCrew();
    void RefreshSelectedFood();
    void ShowCrew2Choose();
    void ShowFoodStorage2Choose();
    void RefreshFoodStorage();
    void ShowRecruitOption();
    void ShowRecruitProgress();
    void ShowRecruitResult();
    void CloseRecruit();
    void RefreshRecruitPrice();

    void RefreshAllFlightsStatus();
    void RefreshLevelInfo();
    void RefreshFlightInfo();
    void RefreshCustomerFlow();
    void RefreshWeatherInfo();
    void RefreshUpgradeChildBtn();

    std::shared_ptr<RouteConfig> routeCfg;
    int32_t currentExplainType = 0;
    bool bRecruiting = false;
    float recruitDuration = 3.0f;
    float recruitTime = 0.0f;
    // Prices shown, so a cash change can re-colour them.
    int32_t newFlightPrice = -1;
    int32_t childUpgradePrice = -1;
    int32_t recruitPrice = -1;

private:
    ChildObjItem* ConfigItem(int32_t type) const;
    void SetPrice(const std::string& label, int32_t price);
};
