// Reward flights and the entries to the unlock notice, NPC dialogue and circle transition.
#include "gui/UIUtil.h"
#include "assets/StringResMgr.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "assets/ResMgr.h"
#include "gui/CircleScreenClipFrame.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace {
constexpr const char* kResBar = "ResbarPanel(Clone)/TopArea/ResBar/bar_bg/bg/";

struct Flight {
    std::string vfx;
    std::string target;
    float seconds = 2.0f;
};

bool FlightOf(int type, int state, Flight& f) {
    Game* g = App::Game();
    const bool cityOpen = g && g->GUIFrameMgr() && g->GUIFrameMgr()->IsActive(GUIFrameID::CityDetailFrame);
    switch (type) {
    case 1: f = {"Vfx/UI/fx_fly_coin 1", std::string(kResBar) + "coinGroup/icon", 2.0f}; return true;
    case 2: f = {"Vfx/UI/fx_fly_mana 1", std::string(kResBar) + "manaGroup/icon", 2.0f}; return true;
    case 3:
        f = {"Vfx/UI/fx_fly_dice",
             state == GameStateID::ST_BUILDING || !cityOpen ? std::string(kResBar) + "lvBg"
                                                            : "cityDetailUI(Clone)/BottomArea/GoBtn/costIcon",
             2.0f};
        return true;
    case 1102:
        f = {"Vfx/UI/fx_fly_commersialLotteryTicket",
             "commersialType2(Clone)/content/bg/Scroll View/statusBar/ticket (1)/rewardIcon", 1.5f};
        return true;
    default: return false;
    }
}

void SetLayerDeep(engine::GameObject* go, int32_t layer) {
    go->SetLayer(layer);
    for (int32_t i = 0; i < go->childCount(); ++i) SetLayerDeep(go->GetChild(i), layer);
}

// Flies an object along a quadratic curve from a to b in `seconds` after a random delay up to 0.5 s, then destroys it.
void Fly(engine::GameObject* go, engine::Vector3 a, engine::Vector3 b, float seconds) {
    auto& r = engine::Random::Shared();
    const engine::Vector3 anchor(a.x + static_cast<float>(r.Range(50, 150)), a.y + static_cast<float>(r.Range(-100, -50)), 0.0f);
    const float delay = r.Range(0.0f, 0.5f);
    engine::Handle<engine::GameObject> h(go);
    go->transform()->SetLocalPosition(a);
    auto progress = std::make_shared<float>(0.0f);
    // A delay shortens the flight by half its length, so a group arrives staggered within the last quarter second.
    auto t = engine::TweenManager::To<float>(
        [progress] { return *progress; },
        [h, a, b, anchor, progress](float u) {
            *progress = u;
            if (engine::GameObject* o = h.Get()) {
                const float v = 1.0f - u;
                o->transform()->SetLocalPosition(a * (v * v) + anchor * (2.0f * v * u) + b * (u * u));
            }
        },
        1.0f, seconds - delay / 2.0f);
    t->SetTarget(go);
    t->OnComplete([h] {
        if (engine::GameObject* o = h.Get()) engine::Object::Destroy(o);
    });
}

engine::Task<void> RewardFlight(int type, int count, engine::Vector3 from) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    const int state = g && g->GameStateMgr() ? g->GameStateMgr()->ActiveStateId() : 0;
    if (state != GameStateID::ST_BUILDING && state != GameStateID::ST_MAP) co_return;
    Flight f;
    if (!FlightOf(type, state, f) || count <= 0) co_return;
    auto prefab = co_await UIUtil::LoadPrefab(f.vfx);
    engine::GameObject* root = UIUtil::FindUIRoot();
    engine::GameObject* target = root ? root->Find(f.target) : nullptr;
    if (!prefab || !target) co_return;
    const engine::Vector3 to = UIUtil::GetLocalPositionRelavtiveToPanel(target);
    for (int i = 0; i < std::min(count, 20); ++i) {
        engine::GameObject* icon = prefab->Instantiate(root);
        if (!icon) continue;
        icon->transform()->SetLocalScale(engine::Vector3(1.0f));
        SetLayerDeep(icon, 8);
        Fly(icon, engine::Vector3(from.x, from.y, 0.0f), engine::Vector3(to.x, to.y, 0.0f), f.seconds);
    }
}
}  // namespace

void UIUtil::ShowGetRewardVfx(int type, int count, const engine::Vector3& fromPos, bool b3DPos) {
    if (!engine::Engine::Current()) return;
    RewardFlight(type, count, b3DPos ? GetUIPosition(fromPos) : fromPos);
}

void UIUtil::PendingPlayRewardVfx(int type, int count, const engine::Vector3& pos) {
    bPendingPlayRewardVfx = true;
    rewardVfxType = type;
    rewardVfxCount = count;
    rewardVfxSrcPos = pos;
}

void UIUtil::PlayPendingRewardVfx() {
    if (!bPendingPlayRewardVfx) return;
    bPendingPlayRewardVfx = false;
    ShowGetRewardVfx(rewardVfxType, rewardVfxCount, rewardVfxSrcPos, false);
}

void UIUtil::FlyUIElement2Pos(engine::UIWidget* element, const engine::Vector3& destPos) {
    engine::GameObject* root = FindUIRoot();
    if (!element || !root) return;
    engine::GameObject* go = element->gameObject();
    go->SetParent(root, true);
    const engine::Vector3 from = GetLocalPositionRelavtiveToPanel(go);
    SetLayerDeep(go, 25);
    Fly(go, from, engine::Vector3(destPos.x, destPos.y, 0.0f), 1.0f);
}

engine::Vector3 UIUtil::GetUIPosition(const engine::Vector3& s) {
    const engine::Vector2 screen = engine::UIRoot::ScreenSize();
    engine::GameObject* root = FindUIRoot();
    auto* ui = root ? root->GetComponent<engine::UIRoot>() : nullptr;
    const float h = static_cast<float>(ui ? ui->manualHeight : 1920);
    const float w = h * screen.x / screen.y;
    return engine::Vector3(w * (s.x / screen.x) - w * 0.5f, s.y / screen.y * h - h * 0.5f, 0.0f);
}

void UIUtil::ShowUnlockNotification(int type, int count) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    // The notice shows one entry: a later request before it closes replaces it.
    UnlockConfig entry;
    entry.type = type;
    entry.name = StringResMgr::Current().GetMutiText("stenimaDrink");
    entry.count = count;
    UnlockNotificationFrame::unlockFunctions = {entry};
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::UnlockNotification);
}

void UIUtil::ShowNPCDialog(int, int, Callback onConfirm, int, bool) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::NPCDialogFrame);
    npcDialogConfirm = std::move(onConfirm);
}

void UIUtil::ShowNPCDialog(const std::string&, int, Callback onConfirm, int, bool) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::NPCDialogFrame);
    npcDialogConfirm = std::move(onConfirm);
}

void UIUtil::DarkScreenByScreenAnim() {}
void UIUtil::LightenScreenByScreenAnim() {}
