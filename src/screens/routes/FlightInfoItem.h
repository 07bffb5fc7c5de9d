#pragma once
// One switched-on flight in the route detail's list of today's flights.
#include <memory>
#include <string>

#include "engine/core/Component.h"

struct PBFlight;

class FlightInfoItem : public engine::Component {
public:
    FlightInfoItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(std::shared_ptr<PBFlight> f);
    void Refresh();
    void OnClick();

    std::string clickMsgName;
    std::shared_ptr<PBFlight> flight;
};
