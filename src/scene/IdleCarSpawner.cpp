/*
 * Spawns ambient cars on a timer and sends them from a start point to the end point with the same
 * index. currentCars is shared by the spawners: SpawnCar raises it and IdleCar::Drive lowers it
 * when a car arrives, which lets the next one out.
 */
#include "scene/IdleCarSpawner.h"

#include "scene/IdleCar.h"
#include "scene/SceneProps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"

namespace {
void SetLayerDeep(engine::GameObject* go, int32_t layer) {
    go->SetLayer(layer);
    for (int32_t i = 0; i < go->childCount(); ++i) SetLayerDeep(go->GetChild(i), layer);
}
}  // namespace

void IdleCarSpawner::ReadProps(const engine::PropertyBag& p) {
    start = SceneProps::Transforms(p, "start");
    end = SceneProps::Transforms(p, "end");
    prefab.clear();
    for (const auto& name : p.GetStrings("prefab")) prefab.push_back(engine::TemplateLibrary::Load(name));
    maxCars = p.GetInt("maxCars", maxCars);
}

void IdleCarSpawner::FixedUpdate() {
    // The timer stands still while the road is full and goes on from the same value afterwards.
    if (currentCars == maxCars) return;
    timeSinceLastCar += engine::Time::fixedDeltaTime;
    if (timeSinceLastCar >= timeInveral4NextCar) SpawnCar();
}

void IdleCarSpawner::SpawnCar() {
    // Timer and interval are renewed before the early returns, so a spawner without cars or starts
    // tries again after 3 to 5 seconds, not on every step.
    timeSinceLastCar = 0.0f;
    timeInveral4NextCar = rnd.Range(3.0f, 5.0f);
    if (prefab.empty() || start.empty()) return;
    const auto& tmpl = prefab[static_cast<size_t>(rnd.Range(0, static_cast<int32_t>(prefab.size())))];
    engine::GameObject* car = tmpl ? tmpl->Instantiate(gameObject()) : nullptr;
    if (!car) return;
    ++currentCars;
    // Advanced before use: with three starts the order is 1, 2, 0.
    pathIdx = (pathIdx + 1) % static_cast<int32_t>(start.size());
    engine::Transform* from = start[static_cast<size_t>(pathIdx)];
    engine::Transform* to = pathIdx < static_cast<int32_t>(end.size()) ? end[static_cast<size_t>(pathIdx)] : nullptr;
    if (from) {
        car->transform()->SetPosition(from->position());
        car->transform()->SetRotation(from->rotation());
    }
    SetLayerDeep(car, 6);
    // Without a matching end the destination is the car's own position, so its first unpaused
    // Drive counts as an arrival and gives the place on the road back.
    if (auto* c = car->GetComponent<IdleCar>())
        c->Initialize(to ? to->position() : car->transform()->position(), rnd.Range(6.0f, 8.0f));
}
