#pragma once
// A route of the storage assignment panel: its name, service and three food
// slots, ticked when it serves the chosen food. Children: "selectSign",
// "lb_name", "lb_service", "lb_food0".."lb_food2", "btn/lb_btn".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
}
struct PBRoute;

class RouteItem4FoodStorage : public engine::Component {
public:
    RouteItem4FoodStorage();
    void Awake() override;

    void Initialize(std::shared_ptr<PBRoute> route);
    void OnSelected();
    void OnDeselected();
    // Flips the tick and reports the route and the new tick.
    void OnClick();

    engine::Handle<engine::GameObject> selectSign;
    engine::Handle<engine::UILabel> lb_name, lb_service, lb_btn;
    std::vector<engine::Handle<engine::UILabel>> lb_foods;
    std::string msgName = "ClickRouteItem4FoodStorage";
    std::shared_ptr<PBRoute> data;
    bool bSelected = false;
};
