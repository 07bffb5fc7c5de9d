#include "screens/main/MainUIFrameWrapper.h"

#include "app/App.h"
#include "assets/StringResMgr.h"
#include "app/Clock.h"
#include "design/GameConfig.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/ResBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

#include <algorithm>

namespace {
template <class T>
T* At(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}
void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void EveryResBar(void (ResBar::*op)()) {
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("resbar"))
        if (auto* bar = o ? o->GetComponent<ResBar>() : nullptr) (bar->*op)();
}
}  // namespace

MainUIFrameWrapper::MainUIFrameWrapper() {
    auto none = [](const engine::Variant&) {};
    ExposeOperation("Initialize", [this](const engine::Variant&) { Initialize(); });
    ExposeOperation("RefreshAccleration", [this](const engine::Variant&) { RefreshAccleration(); });
    ExposeOperation("ShowAccelerationEffect", [this](const engine::Variant&) { ShowAccelerationEffect(); });
    ExposeOperation("HideAccelerationEffect", [this](const engine::Variant&) { HideAccelerationEffect(); });
    ExposeOperation("ShowAd2RecoverAccelerationPower",
                    [this](const engine::Variant&) { ShowAd2RecoverAccelerationPower(); });
    ExposeOperation("HideAd2RecoverAccelerationPower",
                    [this](const engine::Variant&) { HideAd2RecoverAccelerationPower(); });
    ExposeOperation("ShowAirplaneAnimation", [this](const engine::Variant& v) { ShowAirplaneAnimation(v.AsInt()); });
    ExposeOperation("ShowBtns", [this](const engine::Variant& v) { ShowBtns(v.AsBool()); });
    ExposeOperation("ShowAdvShopGroup", [this](const engine::Variant&) { ShowAdvShopGroup(); });
    ExposeOperation("HideAdvShopGroup", [this](const engine::Variant&) { HideAdvShopGroup(); });
    ExposeOperation("ShowOfflineBenifitBtn",
                    [this](const engine::Variant& v) { SetActive(offlineBenifitBtn, v.AsBool()); });
    ExposeOperation("HideAirplaneAnimation", [this](const engine::Variant&) {
        SetActive(wgt_animation, false);
        isPlayingAnimation = false;
    });
    ExposeOperation("PlayAirplaneAnimation", [this](const engine::Variant&) {
        SetActive(wgt_animation, true);
        if (tp_animation) {
            tp_animation->ResetToBeginning();
            tp_animation->PlayForward();
        }
        Invoke("HideAirplaneAnimation", 3.8f + 0.3f);
    });
    // Refreshes of parts that other screens' work fills in; nothing to redraw here yet.
    for (const char* op :
         {"UpdateTaskBar", "RefreshButtons", "RefreshTodayAdvMana", "RefreshMailRedDots", "RefreshCommerisalBtns",
          "RefreshTimeLimitPackBtn", "RefreshIapShopRedDot", "ShowGetMoneyByAdvBtn", "Check2ActivateNBG",
          "CloseTutorial", "PendingCheck2ShowDiscountBtn", "RefreshCommersialType1RedDots", "RefresPage3RightBtns",
          "ShowTaskBar", "RefreshSignInBtn", "RefreshSignInRewardRedDots"})
        ExposeOperation(op, none);
    // The pack offers' operations, in place of their placeholders above.
    ExposePackOperations();
}

void MainUIFrameWrapper::Awake() {
    engine::GameObject* r = gameObject();
    sp_accelerationCircle = At<engine::UISprite>(r, "rightGroup/mf_accelerateBtn/sp_accelerationCircle");
    lb_acceleration = At<engine::UILabel>(r, "rightGroup/mf_accelerateBtn/lb_acceleration");
    accelerationIndicator = r->Find("rightGroup/mf_accelerateBtn/accelerationIndicator");
    vfx_acceleration = r->Find("vfx_acceleration");
    adv4PowerGroup = r->Find("adv4PowerGroup");
    advShopGroup = r->Find("advShopGroup");
    btnGroup = r->Find("btnGroup");
    offlineBenifitBtn = r->Find("leftBtnGroup/offlineBenifitBtn");
    wgt_animation = r->Find("wgt_animation");
    tp_animation = At<engine::UITweener>(r, "wgt_animation");
    FindPackWidgets();
}

void MainUIFrameWrapper::Initialize() {
    if (lb_acceleration) lb_acceleration->SetText(StringResMgr::Current().GetMutiText("accelerate"));
    RefreshAccleration();
    RefreshTimeLimitPackBtn();
}

void MainUIFrameWrapper::RefreshAccleration() {
    auto u = CurrentUserDataSys();
    if (!sp_accelerationCircle || !u || !u->viewUser) return;
    sp_accelerationCircle->SetFillAmount(u->viewUser->accelerationPowerLeft /
                                         static_cast<float>(GameConfig::accelerationPowerMax));
}

// The ring runs down one power unit per real second while time runs fast, in step with the power service.
void MainUIFrameWrapper::UpdateAccleration() {
    Clock* c = App::TimeClock();
    if (!sp_accelerationCircle || !c || c->TimeScale() <= 1) return;
    const float f =
        sp_accelerationCircle->fillAmount - engine::Time::unscaledDeltaTime / GameConfig::accelerationPowerMax;
    sp_accelerationCircle->SetFillAmount(std::max(0.0f, f));
}

void MainUIFrameWrapper::Update() { UpdateAccleration(); }

void MainUIFrameWrapper::ShowAccelerationEffect() {
    if (lb_acceleration) lb_acceleration->SetText(StringResMgr::Current().GetMutiText("accelerating"));
    SetActive(accelerationIndicator, true);
    SetActive(vfx_acceleration, true);
    EveryResBar(&ResBar::ShowTimeAccelerationEffect);
}

void MainUIFrameWrapper::HideAccelerationEffect() {
    if (lb_acceleration) lb_acceleration->SetText(StringResMgr::Current().GetMutiText("accelerate"));
    SetActive(accelerationIndicator, false);
    SetActive(vfx_acceleration, false);
    EveryResBar(&ResBar::HideTimeAccelerationEffect);
}

void MainUIFrameWrapper::ShowAd2RecoverAccelerationPower() {
    SetActive(adv4PowerGroup, true);
    MainUIFrame::bShowSpecialGroup = true;
}

void MainUIFrameWrapper::HideAd2RecoverAccelerationPower() {
    SetActive(adv4PowerGroup, false);
    MainUIFrame::bShowSpecialGroup = false;
}

void MainUIFrameWrapper::ShowAirplaneAnimation(int32_t level) {
    if (isPlayingAnimation) return;
    isPlayingAnimation = true;
    animationAirplaneLevel = level;
    Invoke("PlayAirplaneAnimation", 1.5f);
}

void MainUIFrameWrapper::ShowBtns(bool show) { SetActive(btnGroup, show); }

void MainUIFrameWrapper::ShowAdvShopGroup() {
    SetActive(advShopGroup, true);
    MainUIFrame::bShowSpecialGroup = true;
}

void MainUIFrameWrapper::HideAdvShopGroup() {
    SetActive(advShopGroup, false);
    MainUIFrame::bShowSpecialGroup = false;
}
