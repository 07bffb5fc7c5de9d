/*
 * Moves the car along its track and judges where it stopped. Init lays out a round from the
 * frame's difficulty, Update moves the car while the frame's status is 1, and RefreshStatus reacts
 * to a status change, arming a delayed Check once the status is 2. Check compares the car with the
 * safe zone and hands the verdict to EscapeGameFrame, while OnGameDone shows a result and arms the
 * close. The status lives in the frame and the positions live here, so every step looks the frame
 * up again and does nothing without it.
 */
#include "screens/map/EscapeGameWrapper.h"

#include "screens/map/ReplayTween.h"
#include "engine/ui/TweenScale.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/ViewRefs.h"
#include "model/UserLookup.h"
#include "screens/map/EscapeGameFrame.h"
#include "screens/map/MiniGameExit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kEscapeGameWrapperOperations[] = {
    "Init", "RefreshStatus", "OnGameDone", "Check", "AutoClose",
};
}  // namespace
const ViewNames EscapeGameWrapper::kNames{kEscapeGameWrapperOperations, {}};

// Invoke finds its target by these names too, so "Check" and "AutoClose" must stay spelled as they
// are in the delayed calls below.
EscapeGameWrapper::EscapeGameWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("RefreshStatus", [this](const engine::Variant&) { RefreshStatus(); });
    ExposeOperation("OnGameDone", [this](const engine::Variant& v) { OnGameDone(v.AsBool()); });
    ExposeOperation("Check", [this](const engine::Variant&) { Check(); });
    ExposeOperation("AutoClose",
                    [](const engine::Variant&) { MiniGameExit::CloseWithInterstitial(GUIFrameID::EscapeGameFrame); });
}

void EscapeGameWrapper::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("ts_result")) ts_result = p.Get<engine::TweenScale>("ts_result");
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    if (p.Has("carGo")) carGo = p.GetObject("carGo");
    if (p.Has("sp_safeArea")) sp_safeArea = p.GetObject("sp_safeArea");
    if (p.Has("vfxSucess")) vfxSucess = p.GetObject("vfxSucess");
    if (p.Has("lb_btnGo")) lb_btnGo = p.Get<engine::UILabel>("lb_btnGo");
    // The current value is the fallback, so a view without these keys keeps the track from -250 to
    // 250.
    carXMin = p.GetInt("carXMin", carXMin);
    carXMax = p.GetInt("carXMax", carXMax);
}

void EscapeGameWrapper::Init() {
    LocalizeLabels(lb_localizations);
    // The clamp keeps the index inside the three-entry speed and range tables: a difficulty of 5
    // plays as 2, and a missing frame plays as 0.
    const int d = EscapeGameFrame::Instance ? std::clamp(EscapeGameFrame::Instance->difficulty, 0, 2) : 0;
    if (auto* car = carGo.Get()) car->transform()->SetLocalPosition({static_cast<float>(carXMin), 0.0f, 0.0f});
    moveSign = 1.0f;
    moveSpeed = static_cast<float>(speedLevel[d]);
    safeAreaRange = safeRange[d];
    int width = safeAreaRange;
    if (auto* zone = sp_safeArea.Get())
        if (auto* w = zone->GetComponent<engine::UIWidget>()) {
            w->SetWidth(safeAreaRange);
            width = w->width();
        }
    // Keeping a full zone width free at both ends holds the zone on the track and off the car's
    // starting point. With a width of 80 and the default track, the centre falls between -170 and
    // 170, so the zone's left edge is never below -210 while the car starts at -250.
    safeAreaPos = engine::Random::Shared().Range(width + carXMin, carXMax - width);
    if (auto* zone = sp_safeArea.Get())
        zone->transform()->SetLocalPosition({static_cast<float>(safeAreaPos), 0.0f, 0.0f});
    if (auto* l = lb_btnGo.Get()) l->SetText(Text("miniGame_start"));
}

void EscapeGameWrapper::Update() {
    EscapeGameFrame* f = EscapeGameFrame::Instance;
    engine::GameObject* car = carGo.Get();
    if (!f || !car || f->status != 1) return;
    engine::Vector3 p = car->transform()->localPosition();
    p.x += moveSign * moveSpeed * engine::Time::deltaTime;
    // An overshoot is cut off at the end of the track, not reflected: from 245, a step of 8 gives
    // 253, which becomes 250, and the car turns back. The sign is set outright instead of flipped,
    // so the car cannot get stuck reversing at an end.
    if (p.x > static_cast<float>(carXMax)) {
        p.x = static_cast<float>(carXMax);
        moveSign = -1.0f;
    } else if (p.x < static_cast<float>(carXMin)) {
        p.x = static_cast<float>(carXMin);
        moveSign = 1.0f;
    }
    car->transform()->SetLocalPosition(p);
}

void EscapeGameWrapper::RefreshStatus() {
    EscapeGameFrame* f = EscapeGameFrame::Instance;
    if (!f) return;
    if (f->status == 1) {
        if (auto* l = lb_btnGo.Get()) l->SetText(Text("miniGame_stop"));
    } else if (f->status == 2) {
        if (auto* l = lb_btnGo.Get()) l->SetText(Text("miniGame_checking"));
        f->bChecking = true;
        // Update has stopped moving the car at status 2, so the position Check reads a second
        // later is the one the player stopped at.
        Invoke("Check", 1.0f);
    }
}

void EscapeGameWrapper::Check() {
    EscapeGameFrame* f = EscapeGameFrame::Instance;
    engine::GameObject* car = carGo.Get();
    if (!f || !car) return;
    const float low = static_cast<float>(safeAreaPos) - static_cast<float>(safeAreaRange) / 2.0f;
    const float high = static_cast<float>(safeAreaPos) + static_cast<float>(safeAreaRange) / 2.0f;
    const float x = car->transform()->localPosition().x;
    f->bChecking = false;
    // Both edges are exclusive. A zone of 60 centred on 100 spans 70 to 130, so 129.9 escapes and
    // 130 does not.
    f->OnGameDone(x > low && x < high);
}

void EscapeGameWrapper::OnGameDone(bool success) {
    ReplayTween(ts_result.Get());
    if (success)
        if (auto* v = vfxSucess.Get()) v->SetActive(true);
    if (auto* l = lb_btnGo.Get()) l->SetText(Text(success ? "miniGame_success" : "miniGame_giveFine"));
    Invoke("AutoClose", 1.0f);
}
