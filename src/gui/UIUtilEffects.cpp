// Reward flights, effect copies and the entries to the unlock notice, NPC dialogue and circle transition.
#include "gui/UIUtil.h"
#include "gui/GuiListener.h"
#include "assets/StringResMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GameStates.h"
#include "assets/ResMgr.h"
#include "gui/CircleScreenClipFrame.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/NPCDialogFrame.h"
#include "gui/widgets/BezierVFX2D.h"
#include "gui/widgets/ShowAndFly.h"
#include "gui/widgets/UIVfxTexture.h"
#include "design/GameDesignHolder.h"
#include "design/UnlockConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace {
// Ends in a slash so that FlightOf can append a child path directly; the result is looked up from
// the UI root.
constexpr const char* kResBar = "ResbarPanel(Clone)/TopArea/ResBar/bar_bg/bg/";

// What one reward type needs in order to fly: the effect template to load, the path of the icon it
// flies to, searched from the UI root, and the flight time.
struct Flight {
    std::string vfx;
    std::string target;
    float seconds = 2.0f;
};

// Fills `f` and returns true only for reward types that have a flight; for other types `f` stays
// untouched and the caller must not use it.
bool FlightOf(int type, int state, Flight& f) {
    Game* g = App::Game();
    const bool cityOpen = g && g->GUIFrameMgr() && g->GUIFrameMgr()->IsActive(GUIFrameID::CityDetailFrame);
    switch (type) {
        case 1: f = {"Vfx/UI/fx_fly_coin 1", std::string(kResBar) + "coinGroup/icon", 2.0f}; return true;
        case 2: f = {"Vfx/UI/fx_fly_mana 1", std::string(kResBar) + "manaGroup/icon", 2.0f}; return true;
        case 3:
            // Type 3 has two destinations. In the building state, or while the city detail screen
            // is closed, it flies to the resource bar; on the map with that screen open it flies
            // to the cost icon on the screen's button.
            f = {"Vfx/UI/fx_fly_dice",
                 state == GameStateID::ST_BUILDING || !cityOpen ? std::string(kResBar) + "lvBg"
                                                                : "cityDetailUI(Clone)/BottomArea/GoBtn/costIcon",
                 2.0f};
            return true;
        case 9:
            // The ticket picture's number is appended to the template name, so picture 2 would
            // load "Vfx/UI/fx_fly_commersialTicket2".
            f = {"Vfx/UI/fx_fly_commersialTicket" + std::to_string(GuiListener::Get().CampaignTicketPicture()),
                 "commersialType1(Clone)/content/bg/inner/statusBar/ticket/rewardIcon", 1.5f};
            return true;
        case 1102:
            f = {"Vfx/UI/fx_fly_commersialLotteryTicket",
                 "commersialType2(Clone)/content/bg/Scroll View/statusBar/ticket (1)/rewardIcon", 1.5f};
            return true;
        default: return false;
    }
}

// Recurses through the children so the whole effect ends up on one layer. `go` must not be null.
void SetLayerDeep(engine::GameObject* go, int32_t layer) {
    go->SetLayer(layer);
    for (int32_t i = 0; i < go->childCount(); ++i) SetLayerDeep(go->GetChild(i), layer);
}

// Flies an object from a to b in `seconds`, bowed over a random anchor and after a random
// delay up to 0.5 s (which shortens the flight by half its length), then destroys it.
BezierVFX2D* Fly(engine::GameObject* go, engine::Vector3 a, engine::Vector3 b, float seconds) {
    auto& r = engine::Random::Shared();
    auto* fly = go->AddComponent<BezierVFX2D>();
    fly->startPosition = engine::Vector2(a.x, a.y);
    // The curve's middle point lies to the right of and below the start: from (0, 0) it could be
    // (100, -75). Each call draws its own, so icons launched together spread out.
    fly->anchorPoint =
        engine::Vector2(a.x + static_cast<float>(r.Range(50, 150)), a.y + static_cast<float>(r.Range(-100, -50)));
    fly->m_Duration = seconds;
    fly->bStartAtOnce = false;
    fly->m_delay = r.Range(0.0f, 0.5f);
    fly->endPosition = engine::Vector2(b.x, b.y);
    // Puts the object on its start point already, so it waits there during the delay. `a`
    // therefore has to be in the local coordinates of the object's parent.
    go->transform()->SetLocalPosition(engine::Vector3(a.x, a.y, 0.0f));
    return fly;
}

// An effect template's copy attached under `parent` at scale 1.
engine::GameObject* Attach(const std::shared_ptr<engine::Prefab>& prefab, engine::GameObject* parent) {
    // A failed load and a missing parent both come out as nullptr, so callers need only one check
    // on the result.
    engine::GameObject* go = prefab && parent ? prefab->Instantiate(parent) : nullptr;
    if (go) go->transform()->SetLocalScale(engine::Vector3(1.0f));
    return go;
}

// Parameters are taken by value because the coroutine outlives the caller's arguments once it
// suspends on the load. State, type and count are checked before loading, so a request that cannot
// play costs no load.
engine::Task<void> RewardFlight(int type, int count, engine::Vector3 from) {
    const int state = GameStates::Get().ActiveStateId();
    if (state != GameStateID::ST_BUILDING && state != GameStateID::ST_MAP) co_return;
    Flight f;
    if (!FlightOf(type, state, f) || count <= 0) co_return;
    auto prefab = co_await UIUtil::LoadPrefab(f.vfx);
    // Root and target are looked up after the load, since the screen holding the target may have
    // opened or closed in the meantime.
    engine::GameObject* root = UIUtil::FindUIRoot();
    engine::GameObject* target = root ? root->Find(f.target) : nullptr;
    if (!prefab || !target) co_return;
    const engine::Vector3 to = UIUtil::GetLocalPositionRelavtiveToPanel(target);
    // One icon per unit, capped at 20: a count of 3 gives 3 icons, a count of 500 gives 20. A
    // count of zero or less has already returned above.
    for (int i = 0; i < std::min(count, 20); ++i) {
        engine::GameObject* icon = Attach(prefab, root);
        if (!icon) continue;
        SetLayerDeep(icon, 8);
        Fly(icon, engine::Vector3(from.x, from.y, 0.0f), engine::Vector3(to.x, to.y, 0.0f), f.seconds);
    }
}
// Plays in the scene rather than under the UI root: both copies are created without a parent and
// placed by world position. The label comes first, 1.5 units above `pos`; if its template fails to
// load, the pulse is not played either.
engine::Task<void> MoneyVfx(int money, engine::Vector3 pos) {
    auto label = co_await UIUtil::LoadPrefab("UI/ticketSold");
    if (!label) co_return;
    if (engine::GameObject* go = label->Instantiate(nullptr)) {
        go->transform()->SetEulerAngles(engine::Vector3(45.0f, 45.0f, 0.0f));
        go->transform()->SetPosition(engine::Vector3(pos.x, pos.y + 1.5f, pos.z));
        go->SetName("priceVfx");
        go->SendMessage("Show", engine::Variant(money), false);
    }
    auto pulse = co_await UIUtil::LoadPrefab("Vfx/vfx_moneyPulse");
    if (engine::GameObject* go = pulse ? pulse->Instantiate(nullptr) : nullptr) go->transform()->SetPosition(pos);
}

engine::Task<void> PatternVfx(int type, int idx, engine::Vector3 from) {
    auto prefab = co_await UIUtil::LoadPrefab("Vfx/UI/fx_fly_pairMatch");
    engine::GameObject* root = UIUtil::FindUIRoot();
    engine::GameObject* target = root ? root->Find("pairMatchGameUI(Clone)/TopArea/patternGot") : nullptr;
    if (!target) co_return;
    const engine::Vector3 to = UIUtil::GetLocalPositionRelavtiveToPanel(target);
    engine::GameObject* go = Attach(prefab, root);
    if (!go) co_return;
    SetLayerDeep(go, 8);
    // The pointer returned by Fly is used to add the index and the arrival callback. The lambda
    // captures nothing, so it does not depend on this coroutine's frame, which is gone by the time
    // the flight ends.
    BezierVFX2D* fly = Fly(go, from, to, 1.0f);
    fly->Idx = idx;
    fly->OnFlyComplete.push_back([](int32_t id) { GuiListener::Get().PairPatternArrived(id); });
    if (auto* tex = go->GetComponent<UIVfxTexture>()) tex->Init(idx, type);
}

engine::Task<void> CityInvestVfx(int type, int level, engine::Vector3 from, engine::Vector3 to) {
    auto prefab = co_await UIUtil::LoadPrefab("Vfx/UI/fx_cityInvest");
    engine::GameObject* go = Attach(prefab, UIUtil::FindUIRoot());
    if (!go) co_return;
    SetLayerDeep(go, 8);
    go->transform()->SetLocalPosition(engine::Vector3(from.x, from.y, 0.0f));
    Game* g = App::Instance() ? App::Game() : nullptr;
    // Without a game, a design holder or a matching row the effect still runs, with an empty
    // sprite name.
    auto row = g && g->GDHolder() ? g->GDHolder()->GetObjectLevelConfig(type, level) : nullptr;
    if (auto* show = go->GetComponent<ShowAndFly>())
        show->Initialize(row ? row->SpriteName() : std::string(), engine::Vector2(from.x, from.y),
                         engine::Vector2(to.x, to.y));
}

// The parent is held as a handle and resolved only after the load, because it may be destroyed
// while the coroutine is suspended; Attach then creates nothing if the handle yields null.
engine::Task<void> AttachUnder(std::string path, engine::Handle<engine::GameObject> parent, engine::Vector3 at,
                               bool layer) {
    auto prefab = co_await UIUtil::LoadPrefab(path);
    engine::GameObject* go = Attach(prefab, parent.Get());
    if (!go) co_return;
    go->transform()->SetLocalPosition(at);
    if (layer) go->SetLayer(25);
}
}  // namespace

void UIUtil::ShowGetMoneyVfx(int money, const engine::Vector3& pos) {
    if (engine::Engine::Current()) MoneyVfx(money, pos);
}

void UIUtil::ShowMathcedPatternVfx(int type, int idx, const engine::Vector3& fromPos) {
    if (engine::Engine::Current()) PatternVfx(type, idx, GetUIPosition(fromPos));
}

// The two positions use different coordinates: `fromPos` is already local to the UI panel and is
// passed on as it is, while `toPos` is in screen pixels and gets converted.
void UIUtil::ShowCityInvestDoneVfx(int type, int level, const engine::Vector3& fromPos, const engine::Vector3& toPos) {
    if (engine::Engine::Current()) CityInvestVfx(type, level, fromPos, GetUIPosition(toPos));
}

void UIUtil::ShowAttributeChangeVfx(engine::Transform* t) {
    if (t) AttachUnder("Vfx/UI/vfx_exlode", t->gameObject(), engine::Vector3(0.0f, 0.0f, 1.0f), true);
}

void UIUtil::AttachLightVfx(engine::Transform* t) {
    if (t) AttachUnder("UI/rotatingLight", t->gameObject(), engine::Vector3(0.0f), false);
}

// `b3DPos` tells whether `fromPos` still needs converting from screen pixels; pass false for a
// position already local to the panel.
void UIUtil::ShowGetRewardVfx(int type, int count, const engine::Vector3& fromPos, bool b3DPos) {
    if (!engine::Engine::Current()) return;
    RewardFlight(type, count, b3DPos ? GetUIPosition(fromPos) : fromPos);
}

// There is a single slot, so a second request before playback overwrites the first. `pos` must
// already be panel-local, because playback does no conversion.
void UIUtil::PendingPlayRewardVfx(int type, int count, const engine::Vector3& pos) {
    bPendingPlayRewardVfx = true;
    rewardVfxType = type;
    rewardVfxCount = count;
    rewardVfxSrcPos = pos;
}

void UIUtil::PlayPendingRewardVfx() {
    if (!bPendingPlayRewardVfx) return;
    // Cleared before playing, so the request is used up even if the current state lets no flight
    // start.
    bPendingPlayRewardVfx = false;
    ShowGetRewardVfx(rewardVfxType, rewardVfxCount, rewardVfxSrcPos, false);
}

void UIUtil::FlyUIElement2Pos(engine::UIWidget* element, const engine::Vector3& destPos) {
    engine::GameObject* root = FindUIRoot();
    if (!element || !root) return;
    engine::GameObject* go = element->gameObject();
    // The element itself flies, not a copy. It moves under the root before its position is read,
    // so that start, destination and the local position set by Fly share one frame.
    go->SetParent(root, true);
    const engine::Vector3 from = GetLocalPositionRelavtiveToPanel(go);
    SetLayerDeep(go, 25);
    Fly(go, from, engine::Vector3(destPos.x, destPos.y, 0.0f), 1.0f);
}

// Maps screen pixels, origin in a corner, to UI units with the origin at the centre. The height is
// fixed by the UI root and the width follows the aspect ratio. On a 1080x2160 screen with height
// 1920 the width is 960, so pixel (540, 1080) gives (0, 0) and (1080, 2160) gives (480, 960).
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
    // The entry is handed over before the frame is activated, so it is already in place when the
    // notice opens.
    GuiListener::Get().UnlockNoticeChosen(entry);
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::UnlockNotification);
}

namespace {
// Through the NPC dialogue screen; where only its id is registered (no screen built), the request still opens it.
void OpenNPCDialog(int scenarioID, const std::string& msg, int npcRoleID, UIUtil::Callback onConfirm, int param1) {
    if (NPCDialogFrame::Instance) {
        NPCDialogFrame::Show(scenarioID, msg, npcRoleID, std::move(onConfirm), param1);
        return;
    }
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::NPCDialogFrame);
}
}  // namespace

// Both overloads share OpenNPCDialog: this one sends a scenario id with empty text, the other
// sends text with scenario id 0. The unnamed bool is ignored in both.
void UIUtil::ShowNPCDialog(int scenarioID, int npcRoleID, Callback onConfirm, int param1, bool) {
    OpenNPCDialog(scenarioID, std::string(), npcRoleID, std::move(onConfirm), param1);
}

void UIUtil::ShowNPCDialog(const std::string& msg, int npcRoleID, Callback onConfirm, int param1, bool) {
    OpenNPCDialog(0, msg, npcRoleID, std::move(onConfirm), param1);
}

void UIUtil::DarkScreenByScreenAnim() { CircleScreenClipFrame::StartAnim(true); }
void UIUtil::LightenScreenByScreenAnim() { CircleScreenClipFrame::StartAnim(false); }
