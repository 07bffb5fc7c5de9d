#include "scene/IdleCar.h"

#include "scene/IdleCarSpawner.h"
#include "scene/LevelInfo.h"
#include "scene/SceneClock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>
#include <glm/geometric.hpp>

void IdleCar::ReadProps(const engine::PropertyBag& p) { lightGo = p.GetObject("lightGo"); }

void IdleCar::Initialize(const engine::Vector3& destination, float carSpeed) {
    dest = destination;
    speed = carSpeed;
    if (LevelInfo* scene = LevelInfo::instance) {
        scene->allCars.emplace_back(this);
        ShowLight(scene->bNight);
    }
}

void IdleCar::ShowLight(bool bShow) {
    bLightOn = bShow;
    if (engine::GameObject* l = lightGo.Get()) l->SetActive(bShow);
}

void IdleCar::Update() {
    if (SceneClock::Paused()) return;
    Drive(speed * engine::Time::deltaTime * static_cast<float>(SceneClock::TimeScale()));
}

bool IdleCar::Drive(float step) {
    engine::Transform* t = transform();
    const engine::Vector3 pos = t->position();
    const engine::Vector3 fwd = t->forward();
    // How far ahead the destination lies: a step that reaches it (or passes it, at a high game
    // speed or a low frame rate) arrives, instead of stepping over the arrival window.
    const float ahead = glm::dot(dest - pos, fwd);
    if (glm::length(pos + fwd * step - dest) < kArriveDistance || ahead <= step) {
        if (IdleCarSpawner::currentCars > 0) --IdleCarSpawner::currentCars;
        if (LevelInfo* scene = LevelInfo::instance)
            scene->allCars.erase(
                std::remove_if(scene->allCars.begin(), scene->allCars.end(),
                               [this](const engine::Handle<IdleCar>& h) { return !h || h.Get() == this; }),
                scene->allCars.end());
        engine::GameObject::Destroy(gameObject());
        dest = pos;  // nothing more to drive
        speed = 0.0f;
        return true;
    }
    t->SetPosition(pos + fwd * step);
    return false;
}

void IdleCar::OnDestroy() {}
