#pragma once
// The view of the world-map screen: the new-route button and its price, the
// negotiation's time and step, and the panel of the next city to negotiate.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class UITexture;
}  // namespace engine

class MapFrameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    MapFrameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;

    void RefreshNewRoute();
    void ShowNextCityDetail();
    void CloseCityDetail();
    void OnCashChange();

    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    engine::Handle<engine::GameObject> newRouteGroup, newRouteBtn, inProgressGroup, speedUpBtn, selectedCityPanel,
        unlockedCityInfo, lockedCityInfo;
    engine::Handle<engine::UILabel> lb_newRoute, priceInfo, lb_city, lb_timeLeft, lb_step, lb_cityName, lb_nextPrice,
        lb_desc, lb_ticketPrice, lb_checkIn, lb_gate;
    std::vector<engine::Handle<engine::UITexture>> spotTextures;

private:
    void ShowPrice(engine::UILabel* label, int64_t price);
};
