#pragma once
// The view of the city detail screen: the city header, the energy and the Go
// button, the remote dice, and the investment, spot, item and energy panels.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
}

class closeSubDlgEffect;

class CityDetailWrapper : public engine::Component {
public:
    CityDetailWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    void RefreshPercent();
    void RefreshEnergy();
    void RefreshStatics();
    void RefreshRemoteDice();
    void EnableGoBtn(bool on);
    // The first n stars shown, the others hidden.
    static void ShowStars(std::vector<engine::Handle<engine::GameObject>>& stars, int32_t n);

    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    engine::Handle<engine::UILabel> lb_cityName, lb_passenger, lb_invest, lb_exploration, lb_energy, lb_energyRecovery,
        lb_go, lb_statics, lb_remoteCount, lb_spotName;
    // The Go button's sprite while it takes throws and while the token walks.
    engine::Color goBtnColor = engine::Color::White();
    engine::Color goBtnDisableColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Handle<engine::GameObject> goBtn, autoLabel, investDetailGroup, SpotDetailGroup, cityItemDetailGroup,
        adv2EngeryGroup, remoteInfoGroup, remoteDiceGroup, promotionByAdvBtn;
    bool bAutoMove = false;
    // Sub-level stars of the investment offer and of a built building's panel.
    std::vector<engine::Handle<engine::GameObject>> investItemStars, cityItemStars;
    engine::Handle<closeSubDlgEffect> investDetailCloseEffect;
};
