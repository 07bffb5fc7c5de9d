// The busy overlays, the dialog and tap gates, the scene switches and the
// state the services share.
#include "gui/UIUtil.h"
#include "gui/GuiListener.h"

#include "app/App.h"
#include "gui/GameStates.h"
#include "app/Game.h"
#include "assets/ResMgr.h"
#include "assets/StringResMgr.h"
#include "gui/CommonDialogWrapper.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GameDialogWrapper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

#include <optional>

namespace {
constexpr const char* kBusy = "同时只能有一个对话框显示";

// Bundles one overlay's engine-held slot and flags with its template, so the networking and
// purchasing overlays share one show and one close routine. The references point into the engine's
// state and not at copies, which lets a suspended show see a close made while its template loads.
struct Overlay {
    engine::Handle<engine::GameObject>& go;
    bool& during;
    bool& closePending;
    const char* path;
    const char* labelPath;
    // The networking overlay holds a running battle while it shows; the purchasing one does not.
    bool pausesBattle;
};
// The overlays' slots and flags are the running engine's: with none, no overlay.
std::optional<Overlay> Networking() {
    // slot() is dereferenced below, so the engine has to be checked first.
    if (!engine::Engine::Current()) return std::nullopt;
    return Overlay{*UIUtil::networkingGo.slot(),
                   *UIUtil::duringShowNetWorking.slot(),
                   *UIUtil::needCloseInDuring.slot(),
                   "UI/networking",
                   "bg/msg",
                   true};
}
std::optional<Overlay> Purchasing() {
    if (!engine::Engine::Current()) return std::nullopt;
    return Overlay{*UIUtil::purchasingGo.slot(),
                   *UIUtil::duringPurchasing.slot(),
                   *UIUtil::needClosePurchasingInDuring.slot(),
                   "UI/purchasing",
                   "msg",
                   false};
}

void CloseOverlay(Overlay o) {
    // Runs even when no overlay is open, so a close lifts this pause whether the overlay is shown,
    // loading or absent.
    if (o.pausesBattle) GameStates::Get().PauseBattle(false);
    if (engine::GameObject* go = o.go.Get()) {
        // Emptied before the copy goes, so from here on a new show request is no longer refused.
        o.go = nullptr;
        go->SetActive(false);
        engine::Object::Destroy(go);
    } else if (o.during) {
        // There is no copy to destroy yet; ShowOverlay acts on this mark once its load has ended.
        o.closePending = true;
    }
}

// Both parameters are taken by value because the coroutine can outlive the caller's arguments.
// Copying the Overlay copies its references, not the fields behind them.
engine::Task<void> ShowOverlay(Overlay o, std::string textKey) {
    if (o.go || o.during) {
        engine::Log::Info(kBusy);
        co_return;
    }
    if (o.pausesBattle) GameStates::Get().PauseBattle(true);
    // Set before the load is awaited, so a second request in the meantime is refused instead of
    // making a second copy.
    o.during = true;
    std::shared_ptr<engine::Prefab> prefab = co_await UIUtil::LoadPrefab(o.path);
    engine::GameObject* root = UIUtil::FindUIRoot();
    engine::GameObject* go = prefab && root ? prefab->Instantiate(root) : nullptr;
    o.during = false;
    if (!go) {
        // A close asked for during a load that failed has nothing left to do, and must not carry
        // over and shut the next overlay.
        o.closePending = false;
        co_return;
    }
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    // The slot is filled before the pending close is honoured, since CloseOverlay finds the copy
    // through it. Show, close, load finished then runs as: closePending true, slot filled,
    // closePending false, copy destroyed.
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

void UIUtil::ShowNetWorking(const std::string& text) {
    // The task is not awaited, so the call can return before the overlay is up. The text is a
    // string key, looked up only when the label is filled.
    if (auto o = Networking()) ShowOverlay(*o, text);
}
void UIUtil::CloseNetWorking() {
    if (auto o = Networking()) CloseOverlay(*o);
}
void UIUtil::ShowPurchasing() {
    if (auto o = Purchasing()) ShowOverlay(*o, "sys_hint_purchasing");
}
void UIUtil::ClosePurchasing() {
    if (auto o = Purchasing()) CloseOverlay(*o);
}

bool UIUtil::IsAnyDialog() {
    // Some kinds are judged by their open slot, some by their loading flag and some by both. A new
    // kind counts here only once it is added to this list.
    return skipAdDlgWrapper || speedUpDlgWrapper || offlineDlgWrapper || cmnDlgWrapper || cdDlgWrapper ||
        maidDlgWrapper || myFlightEventWapper || myHarvestFoodWrapper || adv2CoinWrapper || mana2CoinWrapper ||
        adv2RaisPriceWrapper || doubleDlgWrapper || adv2PromotionWrapper || adv2SaveTimeCardWrapper ||
        duringOfflineDlgWrapper || duringadv2CoinWrapper || duringadv2ManaWrapper || duringAdv2SaveTimeCard ||
        duringCmnDlgWrapper || duringNewRouteDoneWrapper;
}

bool UIUtil::CanResponseClick() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    GUIFrameMgr* mgr = g ? g->GUIFrameMgr() : nullptr;
    // Without a running game the frame checks are skipped and only the dialogs can block a tap.
    if (mgr) {
        for (int id : {GUIFrameID::ObjDetailFrame, GUIFrameID::FlightStatusFrame, GUIFrameID::RouteFrame,
                       GUIFrameID::RouteDetailFrame, GUIFrameID::StaffFrame, GUIFrameID::FoodFrame,
                       GUIFrameID::AirPortFrame, GUIFrameID::ReviewFrame, GUIFrameID::SettingsUIFrame,
                       GUIFrameID::TaskFrame, GUIFrameID::DailyInfoFrame, GUIFrameID::LevelPreviewFrame,
                       GUIFrameID::ShopUIFrame, GUIFrameID::ShopManaFrame, GUIFrameID::SignInRewardFrame})
            if (mgr->IsActive(id)) return false;
    }
    if (IsAnyDialog()) return false;
    if (mgr && mgr->IsActive(GUIFrameID::MainUIFrame) && GuiListener::Get().MainSpecialGroupShown()) return false;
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
        // The comparison is exact, trailing space included, and the search stops at the first
        // match.
        if (c && c->name() == "vfx_fireworks ") {
            c->SetActive(bShow);
            return;
        }
    }
}

void UIUtil::ResetState() {
    // Assigned in place, so references an Overlay holds into the state stay valid. This function
    // drops the handles but does not itself destroy the copies they point to.
    if (Shared* state = engine::Engine::CurrentFound<Shared>()) *state = Shared{};
    // The queue was emptied just above, so lifting the hold shows nothing.
    HoldCommonDialogQueue(false);
}
