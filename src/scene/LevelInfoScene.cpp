/*
 * Switches what the airport scene shows and keeps its light in step with the world clock.
 * FindSceneObjects fills the ground, map, city and camera handles, hides the map and city groups
 * and sets the opening light; the mode setters then toggle those groups. UpdateLight starts the
 * morning and evening tweens and flips the night state, which drives car lights and glow. Handles
 * may be empty, so they are checked before their objects are used.
 */
#include "scene/LevelInfo.h"
#include "scene/SceneListener.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "model/ModelContext.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "scene/AutoRotate.h"
#include "scene/IdleCar.h"
#include "scene/effects/TweenLightIntensity.h"
#include "scene/effects/glowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace {
constexpr float kDayLight = LevelInfo::kDayLightIntensity, kNightLight = 0.3f;
constexpr float kDayGlow = 0.3f, kNightGlow = 0.8f;
}  // namespace

engine::GameObject* LevelInfo::Ground() const { return groundObj.Get(); }
engine::GameObject* LevelInfo::MainCam() const { return mainCam.Get(); }

void LevelInfo::FindSceneObjects() {
    groundObj = engine::GameObject::FindInScene("ground");
    mapGroup = engine::GameObject::FindInScene("mapControl");
    cityGroup = engine::GameObject::FindInScene("city");
    mainCam = engine::GameObject::FindInScene("Main Camera");
    if (auto* g = mapGroup.Get()) g->SetActive(false);
    if (auto* g = cityGroup.Get()) g->SetActive(false);
    SetInitialLight();
    auto user = UserLookup::Current();
    if (user && user->viewUser) ActiveSSAO(user->viewUser->bHighQuality);
}

void LevelInfo::SetMapMode(bool bOn) {
    if (auto* g = mapGroup.Get()) g->SetActive(bOn);
    if (auto* c = mainCam.Get()) c->SetActive(!bOn);
}

bool LevelInfo::MapMode() const {
    auto* g = mapGroup.Get();
    return g && g->activeSelf();
}

// The flag is set even without a city group. Planes, the listener's notice and the camera move
// belong to entering only; leaving just hides the group.
void LevelInfo::SetCityMode(bool bOn) {
    bCityMode = bOn;
    if (auto* g = cityGroup.Get()) g->SetActive(bOn);
    if (!bOn) return;
    CreateRunwayAirplane();
    SceneListener::Get().CityBoardShown();
    CityCameraAnim();
}

void LevelInfo::ShowPairMatchGame(bool bShow) {
    if (auto* g = pairMatchGameGroup.Get()) g->SetActive(bShow);
    // The camera object and the pair-match scenery are switched in opposition. Hiding the game
    // restores these two but touches no GUI frame.
    if (auto* c = camTrans.Get()) c->SetActive(!bShow);
    if (!bShow) return;
    Game* game = App::Instance() ? App::Game() : nullptr;
    if (!game || !game->GUIFrameMgr()) return;
    game->GUIFrameMgr()->Active(GUIFrameID::PairMatchGameFrame);
    game->GUIFrameMgr()->DeActive(GUIFrameID::MainUIFrame);
    game->GUIFrameMgr()->DeActive(GUIFrameID::StaffFrame);
}

void LevelInfo::SetMeshAvatar(int32_t characterId) { SceneListener::Get().AvatarChosen(characterId); }

void LevelInfo::ActiveSSAO(bool bActive) { bSSAO = bActive; }

void LevelInfo::SetInitialLight() {
    Clock* clock = ModelContext::TimeClock();
    if (!clock) return;
    const int32_t hour = clock->WorldHour();
    // Hours 6 to 18 count as day here, while the lamps and glow in UpdateLight use 7 to 17.
    const bool night = hour < 6 || hour > 18;
    // Value and target are made equal and the remaining time is zeroed, so the light jumps to its
    // level and no tween runs on.
    mainLightIntensity = lightTweenTarget = night ? kNightLight : kDayLight;
    lightTweenLeft = 0.0f;
    if (engine::GameObject* sun = mainLight.Get())
        if (auto* l = sun->GetComponentInChildren<engine::Light>()) l->intensity = mainLightIntensity;
    if (bHasGlowEffect) SetGlow(night ? kNightGlow : kDayGlow);
}

void LevelInfo::SetGlow(float factor) {
    glowFactor = factor;
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* g = cam->gameObject()->GetComponent<glowEffect>()) g->UpdateFadeIn(factor);
}

void LevelInfo::UpdateLight() {
    Clock* clock = ModelContext::TimeClock();
    if (!clock) return;
    const int32_t hour = clock->WorldHour(), minute = clock->WorldMinute();
    // The tween restarts at each step of that world minute.
    if (minute == 0 && (hour == 6 || hour == 18)) {
        lightTweenTarget = hour == 6 ? kDayLight : kNightLight;
        lightTweenLeft = 10.0f;
        // Begin is given the light's object; mainLightIntensity is stepped separately below,
        // towards the same target over the same time.
        if (engine::GameObject* sun = mainLight.Get(); sun && sun->GetComponentInChildren<engine::Light>())
            TweenLightIntensity::Begin(sun, lightTweenLeft, lightTweenTarget);
    }
    if (lightTweenLeft > 0.0f) {
        const float dt = std::min(engine::Time::deltaTime, lightTweenLeft);
        // Taking dt / lightTweenLeft of the remaining gap gives a straight ramp: with 10 s left
        // and a dt of 0.02, one step covers 1/500 of it. On the last step dt equals the time left,
        // so the fraction is 1 and the target is met.
        mainLightIntensity += (lightTweenTarget - mainLightIntensity) * (dt / lightTweenLeft);
        lightTweenLeft -= dt;
    }
    if (hour < 7 || hour > 17) {
        bLightRotating = false;
        if (AutoRotate* r = lightRotate.Get()) r->Stop();
        // Car lights and glow change only when bNight flips, whereas the Stop and Play calls are
        // repeated at each step.
        if (!bNight) {
            bNight = true;
            ShowCarLight(true);
            if (bHasGlowEffect) SetGlow(kNightGlow);
        }
    } else {
        bLightRotating = true;
        if (AutoRotate* r = lightRotate.Get()) r->Play();
        if (bNight) {
            bNight = false;
            ShowCarLight(false);
            if (bHasGlowEffect) SetGlow(kDayGlow);
        }
    }
}

void LevelInfo::ShowCarLight(bool bShow) {
    for (auto& h : allCars)
        if (IdleCar* car = h.Get()) car->ShowLight(bShow);
}
