#pragma once
// The bar at the top of the airport and the world map: world clock, cash and
// diamonds (counting toward new totals), level, VIP mark, the buy buttons, two
// income pop-ups and the four-fold time effect. Reached through the tag "resbar".
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>

struct ChangeNotice;
namespace engine {
class BoxCollider;
class GameObject;
class TweenPosition;
class UILabel;
class UISprite;
}  // namespace engine
class RedDotItem;

class ResBar : public engine::Component {
public:
    ResBar();
    ~ResBar() override;
    // Calls op on every bar in play (active, tagged "resbar"): the bars known to the class,
    // without a search through the whole scene.
    static void ForEvery(const std::function<void(ResBar&)>& op);
    // The company's resources redraw the first bar; an hour's income pops up on every bar.
    static void OnChange(const ChangeNotice& n);
    void Awake() override;
    void Start() override;
    void Update() override;

    void RefreshBuyBtn();
    void Refresh();
    void RrefreshRedDot();
    void ClickLevel();
    void ShowIncome(int32_t count, int32_t type);
    void ShowIncome2(int32_t count, int32_t type);
    void ShowTimeAccelerationEffect();
    void HideTimeAccelerationEffect();

    // The speed of a counter for a change of d: larger changes run faster.
    static int64_t CashSpeed(int64_t d);
    static int32_t ManaSpeed(int64_t d);

    engine::UILabel* dateTimeLabel = nullptr;
    engine::UILabel* playerCashLabel = nullptr;
    engine::UILabel* playerDiamondLabel = nullptr;
    engine::UISprite* sp_buyCoin = nullptr;
    engine::BoxCollider* collider_buyCoin = nullptr;
    engine::UISprite* sp_buyMana = nullptr;
    engine::BoxCollider* collider_buyMana = nullptr;
    engine::UISprite* sp_bg = nullptr;
    engine::UILabel* lb_lv = nullptr;
    engine::UILabel* lb_VIP = nullptr;
    engine::UISprite* sp_scrollScreenBg = nullptr;
    engine::GameObject* getIncomeGroup = nullptr;
    engine::TweenPosition* tp_getIncome = nullptr;
    engine::UILabel* lb_incomeCount = nullptr;
    engine::UILabel* lb_incomeType = nullptr;
    engine::GameObject* getIncomeGroup2 = nullptr;
    engine::TweenPosition* tp_getIncome2 = nullptr;
    engine::UILabel* lb_incomeCount2 = nullptr;
    engine::UILabel* lb_incomeType2 = nullptr;
    engine::GameObject* timeAccelerationEffect = nullptr;
    RedDotItem* freeManaRedDot = nullptr;
    bool bReturnBtnVisible = false;  // kept for the template; no code reads it

    // The cash is 64-bit in the model; the counter keeps it whole (a double holds
    // every total a company reaches exactly).
    double lastCash = 0.0;
    double lastDiamond = 0.0;
    bool bCashChanged = false;
    bool bManaChanged = false;
    int64_t destCash = 0;
    int64_t numberDeltaPerSec = 0;
    int32_t numberDeltaPerSecForMana = 0;
    int32_t destMana = 0;
    bool bValid4Buy = false;

private:
    // The clock's text as last built and the world minute it shows: built again
    // only when the minute moves, not every frame.
    std::string dateText_;
    int32_t dateTextMinute_ = -1;

    void ShowIncomeIn(engine::GameObject* group, engine::TweenPosition* tween, engine::UILabel* countLabel,
                      engine::UILabel* typeLabel, int32_t count, int32_t type, const char* hideOp);
    // The background spans the screen's width (and grows under a notch); the strip hangs below it.
    void FitBackground();
};
