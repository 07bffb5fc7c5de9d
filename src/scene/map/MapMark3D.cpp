/*
 * Keeps one city's marker in step with its route and turns a tap on it into a GUI message. Init,
 * SetRoute and the progress calls change plain fields, and ApplyLook then writes those fields to
 * the renderers. Update runs the touch test, the negotiation fill and the hotness check; a tap
 * passes from there to OnClick and, after a delay, to ClickStep, which checks the game state
 * before sending.
 */
#include "scene/map/MapMark3D.h"
#include "scene/map/MapMarkSteps.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GameStates.h"
#include "assets/ResMgr.h"
#include "assets/StringLanguage.h"
#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/CityWeather.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"

#include "scene/LogicSceneMgr.h"
#include "scene/camera/GameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UICamera.h"

MapMark3D::MapMark3D() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
    ExposeOperation("ClickStep", [this](const engine::Variant&) { ClickStep(); });
}

void MapMark3D::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("progressRnd")) progressRnd = p.Get<engine::MeshRenderer>("progressRnd");
    if (p.Has("bgRnd")) bgRnd = p.Get<engine::MeshRenderer>("bgRnd");
    if (p.Has("weatherRnd")) weatherRnd = p.Get<engine::MeshRenderer>("weatherRnd");
    weatherTexs = p.GetStrings("weatherTexs");
    tmpMats = p.GetStrings("tmpMats");
}

void MapMark3D::ApplyLook() {
    if (engine::MeshRenderer* r = bgRnd.Get()) r->material.colors["_Color"] = bgColor;
    if (engine::MeshRenderer* r = progressRnd.Get()) {
        r->material.floats["_fillAmount"] = fillAmount;
        r->SetEnabled(progressShown);
    }
    if (engine::MeshRenderer* r = weatherRnd.Get()) {
        r->SetEnabled(weatherShown);
        // Display groups count from 1: group 3 takes weatherTexs[2]. Group 0 or one past the list
        // leaves the texture as it was.
        if (weatherIdx >= 1 && weatherIdx <= static_cast<int32_t>(weatherTexs.size()))
            r->material.SetTexture("_MainTex", weatherTexs[static_cast<std::size_t>(weatherIdx - 1)]);
    }
    if (fontIndex >= 0 && fontIndex < static_cast<int32_t>(tmpMats.size()))
        nameMaterial = tmpMats[static_cast<std::size_t>(fontIndex)];
}

void MapMark3D::Init(const std::string& str, int32_t data, std::shared_ptr<PBRoute> r, float delay) {
    nameText = str;
    fontIndex = StringResMgr::Current().CurrentLanguage() == StringLanguage::lang_th ? 1 : 0;
    param = data;
    route = std::move(r);
    delay2Show = delay;
    if (!route) {
        bgColor = kUnservedColor;
        progressShown = false;
        auto user = UserLookup::Current();
        // With no route yet, the marker shows a running fill if the company's new route ends at
        // this city.
        if (user && user->Company().newRouteId > 0) {
            auto cfg = GameDesignHolder::Current().GetRouteConfig(user->Company().newRouteId);
            if (cfg && cfg->endCity == data) StartProgress();
        }
    }
    RefreshLevel();
}

void MapMark3D::RefreshLevel() {
    if (route) {
        auto city = route->CityCfg();
        // The spot level counts from 0, so a level of 0 is shown as LV1.
        nameText = (city ? city->Name() : std::string()) + " LV" + std::to_string(route->GetCitySpotLevel() + 1);
        weatherIdx = CityWeather::GetWeatherTrueIdx(route->cityWeather);
    } else if (auto city = GameDesignHolder::Current().GetCityById(param)) {
        nameText = city->Name();
    }
    nameBgShown = route != nullptr;
    weatherShown = route != nullptr;
    ApplyLook();
}

void MapMark3D::SetRoute() {
    bgColor = kServedColor;
    auto user = UserLookup::Current();
    route = user ? user->GetRouteByCity(param) : nullptr;
    RefreshLevel();
}

void MapMark3D::StartProgress() {
    bProgress = true;
    progressTime = 0.0f;
    progressShown = true;
    ApplyLook();
}

void MapMark3D::StopProgress() {
    bProgress = false;
    progressShown = false;
    ApplyLook();
}

bool MapMark3D::IsUnder(engine::Vector2 screen) const {
    Game* game = App::Instance() ? App::Game() : nullptr;
    GameCamera* gc = game && game->LogicSceneMgr() ? game->LogicSceneMgr()->Camera() : nullptr;
    engine::Camera* cam = gc ? gc->camera() : nullptr;
    if (!cam || !cam->isActiveAndEnabled()) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Vector3(screen, 0.0f)), hit) || !hit.collider)
        return false;
    // The collider the ray reports must belong to this marker's own object; a hit on another
    // object counts as a miss.
    return hit.collider->gameObject() == gameObject();
}

void MapMark3D::Update() {
    // A release over the collider that the same touch went down on is the marker's tap.
    for (int32_t i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (t.fingerId != 0) continue;
        if (t.phase == engine::TouchPhase::Began) pressedOnMe = IsUnder(t.position);
        else if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
            // A canceled touch clears the press without a click, and a release that slid off the
            // marker does the same.
            const bool click = pressedOnMe && t.phase == engine::TouchPhase::Ended && IsUnder(t.position);
            pressedOnMe = false;
            if (click) OnClick();
        }
    }
    if (bProgress) {
        // At the default 2 seconds the fill is 0.25 after half a second, and restarts from 0 once
        // it passes 1.
        fillAmount = MapMarkSteps::Fill(*this);
        ApplyLook();
    }
    if (route) CheckHotness();
}

void MapMark3D::CheckHotness() {
    // Taken before Hotness runs, since that call may destroy the effect and the loss is what
    // resets vfxStatus.
    const bool hadVfx = vfx.Get() != nullptr;
    // A nonzero result comes only when a load starts, so an effect kept through a change between
    // hot and cold retains the status it was made for.
    if (const int32_t started = MapMarkSteps::Hotness(*this)) vfxStatus = started;
    else if (hadVfx && !vfx.Get()) vfxStatus = 0;
}

void MapMark3D::OnClick() {
    // A press that a screen's widget took is not the marker's.
    engine::GameObject* hovered = engine::UICamera::hoveredObject();
    // UI Root is what the pointer reaches when no widget is in the way, so it doesn't block the
    // tap.
    if (hovered && hovered->name() != "UI Root") return;
    Invoke("ClickStep", 0.1f);
}

void MapMark3D::ClickStep() {
    Game* game = App::Game();
    GameStates& states = GameStates::Get();
    // The state may have changed during the 0.1 s wait, so a tap that outlives the map is dropped.
    if (!game || states.DuringEnter() || states.ActiveStateId() != GameStateID::ST_MAP) return;
    NewbieGuideMgr* guide = game->NewbieGuideMgr();
    if (guide && guide->IsDoingGuide() && guide->CurrentNewbieGuideGid == 52008 && route) {
        // In this guide step a served city counts only when its route index is 0; a tap on another
        // served one sends no message.
        if (route->RouteIdx() != 0) return;
        guide->CheckNewBieGuide(gameObject()->name());
    }
    if (param > 0) {
        auto msg = std::make_shared<QuickParamMsg>("ClickMarkMsg");
        msg->_int = param;
        MsgSender::Send(std::move(msg));
    }
}
