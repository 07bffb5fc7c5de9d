#pragma once
// The view of the debug tool: its three panels, the cities of the company's routes,
// the login-day input and the status line.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UIGrid;
class UIInput;
class UILabel;
}  // namespace engine

class DebugToolWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    DebugToolWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;

    void RefreshCities();
    void RefreshStatus();
    void ShowRouteGroup() { Show(routesGroup, true); }
    void HideRouteGroup() { Show(routesGroup, false); }
    void ShowFoodGroup() { Show(foodsGroup, true); }
    void HideFoodGroup() { Show(foodsGroup, false); }
    void ShowCrewGroup() { Show(crewGroup, true); }
    void HideCrewGroup() { Show(crewGroup, false); }
    void OnInputCompleteAutoCloudSave();

    engine::Handle<engine::GameObject> routesGroup, foodsGroup, crewGroup;
    engine::Handle<engine::UIGrid> cityGrid;
    std::string cityItemPrefab = "Prefab/debugCityItem";
    engine::Handle<engine::UIInput> autoCloudSaveDays;
    engine::Handle<engine::UILabel> lb_status;

private:
    static void Show(const engine::Handle<engine::GameObject>& go, bool shown);
};
