#pragma once
// One route on the review screen's route page: crew, aeroplane, seats,
// entertainment, food stock, satisfaction, rate and ticket price; a tap
// breaks the ticket price down.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class TweenAlpha;
class UILabel;
class UISprite;
}  // namespace engine
struct PBRoute;

class routeReviewItem : public engine::Component {
public:
    routeReviewItem();
    void Awake() override;
    void Initialize(std::shared_ptr<PBRoute> route);
    void RefreshFoodCount();
    void OnClick();
    void HidePriceDetail();

    std::shared_ptr<PBRoute> routeInfo;
    engine::Handle<engine::UILabel> lb_name, lb_plane, lb_hostressEffect, lb_seat, lb_entertainment, lb_satisfaction,
        lb_rate, lb_ticket;
    engine::Handle<engine::UISprite> sp_plane, sp_pilot, sp_pilotBg, sp_hostress, sp_hostressBg, sp_seat,
        sp_entertainment;
    engine::Handle<engine::GameObject> noPilot, noHostress, rateUpMark, priceDetailGroup;
    engine::Handle<engine::UISprite> sp_priceDetailBg;
    engine::Handle<engine::TweenAlpha> ta_priceDetail;
    std::vector<engine::Handle<engine::UISprite>> pilotStars, hostressStars, sp_foods;
    std::vector<engine::Handle<engine::UILabel>> lb_foodEffects, lb_foodStocks, lb_prices;
};
