#pragma once
// The view of the event hub: five pages behind tabs, the sign-in caption and its
// doubling group, the slot machine's counters and the prize wheel with its tweens.
// Every widget is optional: the hub has no shipped template.
#include "gui/LocalizationLabels.h"
#include "screens/operations/PageTabs.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

class RedDotItem;
namespace engine {
class TweenRotation;
class UILabel;
class UITweener;
}  // namespace engine

class EventEntranceWrapper : public engine::Component {
public:
    EventEntranceWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;

    void changeType(int32_t page);
    void RefreshPage();
    void InitPage1();
    void InitPage2();
    void InitPage5();
    void RefreshLotteryStart();
    void StartLottery();
    void GetSignInRewardVfx(int32_t day);
    // The wheel's tweens ended: the rotation starts the shine, the shine pays the slot.
    void OnRotationEnd();
    void OnShineEnd();

    PageTabs tabs;
    std::vector<engine::Handle<engine::GameObject>> pages;
    engine::Handle<RedDotItem> quizRedDot;
    engine::Handle<engine::UILabel> lb_signInCaption;
    engine::Handle<engine::GameObject> doubleGroup;
    std::vector<engine::Handle<engine::GameObject>> signInItems;
    engine::Handle<engine::UILabel> lb_tigerMachineRewards;
    engine::Handle<engine::UILabel> lb_tigerMachineTickets;
    engine::Handle<engine::GameObject> wheel;
    engine::Handle<engine::TweenRotation> tr_wheel;
    engine::Handle<engine::UITweener> tw_shine;
    std::vector<engine::Handle<engine::UILabel>> lb_slots;
    engine::Handle<engine::UILabel> lb_lotteryStart;
    engine::Handle<engine::GameObject> advSign;
    LocalizationLabels localization;
    int32_t openType = 0;
    bool bWheelReady = false;
    bool bTurning = false;
    int32_t spins = 0;
};
