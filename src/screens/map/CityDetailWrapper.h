#pragma once
// The view of the city detail screen: the city header, the energy and the Go
// button, the remote dice, and the investment, spot, item and energy panels.
#include "gui/ViewNames.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
class UITweener;
}  // namespace engine

class closeSubDlgEffect;
class PercentAnim;
class priceInfo;
class TyperEffect;
class UnlockItem;

class CityDetailWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    CityDetailWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;

    void RefreshPercent();
    void RefreshEnergy();
    void RefreshStatics();
    void RefreshRemoteDice();
    void EnableGoBtn(bool on);
    // The first n stars shown, the others hidden.
    static void ShowStars(std::vector<engine::Handle<engine::GameObject>>& stars, int32_t n);
    // The exploration bar's goal at the route's spot level: the part of the way to the next threshold.
    static float ExplorationProgress(int32_t exploration, const std::vector<int32_t>& thresholds, int32_t spotLevel);

    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    engine::Handle<engine::UILabel> lb_cityName, lb_passenger, lb_invest, lb_exploration, lb_energy, lb_energyRecovery,
        lb_go, lb_statics, lb_remoteCount, lb_spotName;
    // The city header.
    engine::Handle<engine::UILabel> lb_location, lb_weather, lb_weatherInfluence, lb_desc;
    engine::Handle<engine::UISprite> sp_location, sp_weather;
    engine::Handle<TyperEffect> descTyper;
    engine::Handle<engine::GameObject> upArrow, downArrow;
    engine::Handle<PercentAnim> explorationBar;
    engine::Handle<engine::UITweener> ta_exploration, tp_routeDetail;
    // Lowered below a phone's notch: the top group by the notch, its backgrounds by half of it.
    engine::Handle<engine::UIWidget> topGroup;
    std::vector<engine::Handle<engine::UIWidget>> topBgs;
    // The Go button's sprite while it takes throws and while the token walks.
    engine::Color goBtnColor = engine::Color::White();
    engine::Color goBtnDisableColor{0.6f, 0.6f, 0.6f, 1.0f};
    // The Go sprite's colour alone (a hold darkens it; its collider and label stay).
    void TintGoBtn(const engine::Color& c);
    engine::Handle<engine::GameObject> goBtn, autoLabel, investDetailGroup, SpotDetailGroup, cityItemDetailGroup,
        adv2EngeryGroup, remoteInfoGroup, remoteDiceGroup, promotionByAdvBtn;
    engine::Handle<engine::UISprite> sp_remoteBg;
    bool bAutoMove = false;
    // Sub-level stars of the investment offer and of a built building's panel.
    std::vector<engine::Handle<engine::GameObject>> investItemStars, cityItemStars;
    engine::Handle<closeSubDlgEffect> investDetailCloseEffect, adv2EnergyCloseEffect;
    // The investment panel.
    engine::Handle<engine::UILabel> lb_investCategory, lb_investItemName, lb_investItemDesc, lb_investEffect;
    engine::Handle<engine::UISprite> sp_investCategory, sp_investItemIcon;
    engine::Handle<priceInfo> investPrice;
    std::vector<engine::Handle<engine::UITweener>> investTweens;
    // The spot panel.
    engine::Handle<engine::UILabel> lb_spotDesc, lb_spotReward;
    engine::Handle<engine::UITexture> tex_spot;
    engine::Handle<engine::GameObject> spotUnlockGroup, spotEffect;
    std::vector<engine::Handle<UnlockItem>> spotUnlockItems;
    std::vector<engine::Handle<engine::UITweener>> spotTweens;
    // The item panel.
    engine::Handle<engine::UILabel> lb_cityItemName, lb_cityItemEffect, lb_cityItemDesc;
    engine::Handle<engine::UISprite> sp_cityItem;
    engine::Handle<engine::GameObject> cityItemEffect;
    std::vector<engine::Handle<engine::UITweener>> cityItemTweens;
    // A building's panel that waits for the investment panel to close.
    int32_t pendingCityItemRow = 0;

private:
    void FillHeader();
    void ShowInvestDetail(int32_t type);
    void ShowCityItemDetail(int32_t rowId);
    void ShowSpotDetail(int32_t spot);
    bool InvestShown() const;
};
