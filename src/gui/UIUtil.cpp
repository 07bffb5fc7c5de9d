// The busy overlays, the dialog and tap gates, the scene switches and the
// state the services share.
#include "gui/UIUtil.h"

#include "app/App.h"
#include "app/BattleState.h"
#include "app/Game.h"
#include "assets/ResMgr.h"
#include "assets/StringResMgr.h"
#include "gui/CommonDialogWrapper.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GameDialogWrapper.h"
#include "screens/main/MainUIFrame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace {
constexpr const char* kBusy = "同时只能有一个对话框显示";

struct Overlay {
    engine::Handle<engine::GameObject>& go;
    bool& during;
    bool& closePending;
    const char* path;
    const char* labelPath;
    // The networking overlay holds a running battle while it shows; the purchasing one does not.
    bool pausesBattle;
};
Overlay Networking() {
    return {
        UIUtil::networkingGo, UIUtil::duringShowNetWorking, UIUtil::needCloseInDuring, "UI/networking", "bg/msg", true};
}
Overlay Purchasing() {
    return {UIUtil::purchasingGo,
            UIUtil::duringPurchasing,
            UIUtil::needClosePurchasingInDuring,
            "UI/purchasing",
            "msg",
            false};
}

void CloseOverlay(Overlay o) {
    if (o.pausesBattle)
        if (BattleState* battle = BattleState::Active()) battle->PauseGame(false);
    if (engine::GameObject* go = o.go.Get()) {
        o.go = nullptr;
        go->SetActive(false);
        engine::Object::Destroy(go);
    } else if (o.during) {
        o.closePending = true;
    }
}

engine::Task<void> ShowOverlay(Overlay o, std::string textKey) {
    if (o.go || o.during) {
        engine::Log::Info(kBusy);
        co_return;
    }
    if (o.pausesBattle)
        if (BattleState* battle = BattleState::Active()) battle->PauseGame(true);
    o.during = true;
    std::shared_ptr<engine::Prefab> prefab = co_await UIUtil::LoadPrefab(o.path);
    engine::GameObject* root = UIUtil::FindUIRoot();
    engine::GameObject* go = prefab && root ? prefab->Instantiate(root) : nullptr;
    o.during = false;
    if (!go) {
        o.closePending = false;
        co_return;
    }
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    o.go = go;
    if (o.closePending) {
        o.closePending = false;
        CloseOverlay(o);
        co_return;
    }
    engine::GameObject* msg = go->Find(o.labelPath);
    if (auto* label = msg ? msg->GetComponent<engine::UILabel>() : nullptr)
        label->SetText(StringResMgr::Current().GetMutiText(textKey));
}
}  // namespace

engine::Task<std::shared_ptr<engine::Prefab>> UIUtil::LoadPrefab(std::string path) {
    if (App::Instance() && App::ResourceMgr())
        co_return co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>(path, ResMgr::AssetType::prefab);
    co_return engine::TemplateLibrary::Load(path);
}

engine::GameObject* UIUtil::FindUIRoot() {
    return engine::Engine::Current() ? engine::GameObject::FindInScene("UI Root") : nullptr;
}

std::vector<std::string> UIUtil::OpenDialogNames() {
    std::vector<std::string> out;
    engine::GameObject* root = FindUIRoot();
    for (int32_t i = 0; root && i < root->childCount(); ++i) {
        engine::GameObject* c = root->GetChild(i);
        auto* v = c ? c->GetComponent<GameDialogWrapper>() : nullptr;
        if (v && !v->bClosing && c->activeSelf()) out.push_back(v->kindName);
    }
    return out;
}

void UIUtil::ShowNetWorking(const std::string& text) { ShowOverlay(Networking(), text); }
void UIUtil::CloseNetWorking() { CloseOverlay(Networking()); }
void UIUtil::ShowPurchasing() { ShowOverlay(Purchasing(), "sys_hint_purchasing"); }
void UIUtil::ClosePurchasing() { CloseOverlay(Purchasing()); }

bool UIUtil::IsAnyDialog() {
    return skipAdDlgWrapper || speedUpDlgWrapper || offlineDlgWrapper || cmnDlgWrapper || cdDlgWrapper ||
        maidDlgWrapper || myFlightEventWapper || myHarvestFoodWrapper || adv2CoinWrapper || mana2CoinWrapper ||
        adv2RaisPriceWrapper || doubleDlgWrapper || adv2PromotionWrapper || adv2SaveTimeCardWrapper ||
        duringOfflineDlgWrapper || duringadv2CoinWrapper || duringadv2ManaWrapper || duringAdv2SaveTimeCard ||
        duringCmnDlgWrapper || duringNewRouteDoneWrapper;
}

bool UIUtil::CanResponseClick() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    GUIFrameMgr* mgr = g ? g->GUIFrameMgr() : nullptr;
    if (mgr) {
        for (int id : {GUIFrameID::ObjDetailFrame, GUIFrameID::FlightStatusFrame, GUIFrameID::RouteFrame,
                       GUIFrameID::RouteDetailFrame, GUIFrameID::StaffFrame, GUIFrameID::FoodFrame,
                       GUIFrameID::AirPortFrame, GUIFrameID::ReviewFrame, GUIFrameID::SettingsUIFrame,
                       GUIFrameID::TaskFrame, GUIFrameID::DailyInfoFrame, GUIFrameID::LevelPreviewFrame,
                       GUIFrameID::ShopUIFrame, GUIFrameID::ShopManaFrame, GUIFrameID::SignInRewardFrame})
            if (mgr->IsActive(id)) return false;
    }
    if (IsAnyDialog()) return false;
    if (mgr && mgr->IsActive(GUIFrameID::MainUIFrame) && MainUIFrame::bShowSpecialGroup) return false;
    return true;
}

void UIUtil::EnableUIBg(bool bEnable) {
    if (!engine::Engine::Current()) return;
    if (engine::GameObject* go = engine::GameObject::FindInScene("UI Root/Label"))
        if (auto* l = go->GetComponent<engine::UILabel>()) l->SetEnabled(bEnable);
    if (engine::GameObject* go = engine::GameObject::FindInScene("UI Root/Texture"))
        if (auto* t = go->GetComponent<engine::UITexture>()) t->SetEnabled(bEnable);
}

void UIUtil::ShowFireworks(bool bShow) {
    if (!engine::Engine::Current()) return;
    engine::GameObject* cam = engine::GameObject::FindInScene("CamVfx");
    if (!cam) return;
    for (int32_t i = 0; i < cam->childCount(); ++i) {
        engine::GameObject* c = cam->GetChild(i);
        if (c && c->name() == "vfx_fireworks ") {
            c->SetActive(bShow);
            return;
        }
    }
}

void UIUtil::ResetState() {
    for (auto* slot : {&offlineDlgWrapper, &newRouteDoneWrapper, &mana2CoinWrapper, &adv2CoinWrapper, &adv2ManaWrapper,
                       &doubleDlgWrapper, &adv2PromotionWrapper, &adv2RecoverFatigueWrapper, &adv2SaveTimeCardWrapper,
                       &adv2RaisPriceWrapper, &myHarvestFoodWrapper, &speedUpDlgWrapper, &myFlightEventWapper,
                       &skipAdDlgWrapper, &cdDlgWrapper, &maidDlgWrapper})
        *slot = nullptr;
    cmnDlgWrapper = nullptr;
    for (bool* f : {&duringOfflineDlgWrapper,    &duringNewRouteDoneWrapper,   &duringadv2CoinWrapper,
                    &duringadv2ManaWrapper,      &duringDoubleGetWrapper,      &duringAdv2Promotion,
                    &duringAdv2RecoverFatigue,   &duringAdv2SaveTimeCard,      &duringadv2RaisePriceWrapper,
                    &duringmyHarvestFoodWrapper, &duringmyspeedUpDlgWrapper,   &duringmyFlightEventWapper,
                    &duringskipAdDlgWrapper,     &duringCmnDlgWrapper,         &duringCdDlgWrapper,
                    &duringMaidDlgWrapper,       &duringShowNetWorking,        &needCloseInDuring,
                    &duringPurchasing,           &needClosePurchasingInDuring, &bPendingPlayRewardVfx})
        *f = false;
    networkingGo = nullptr;
    purchasingGo = nullptr;
    toastWrapper = nullptr;
    completeToastMsgList.clear();
    sidePanelGo = nullptr;
    sideMsgList.clear();
    cmnDlgQueue.clear();
    HoldCommonDialogQueue(false);
}
