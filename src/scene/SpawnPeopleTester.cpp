/*
 * Copies random passenger templates to the spawner's own x and z at ground height 0, paced by the
 * frame count that FixedUpdate raises before each call.
 */
#include "scene/SpawnPeopleTester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"

void SpawnPeopleTester::ReadProps(const engine::PropertyBag& p) {
    maxPeople = p.GetInt("maxPeople", maxPeople);
    peoplePrefabs = p.GetStrings("peoplePrefabs");
}

void SpawnPeopleTester::SpawnPeple() {
    if (totalPeoles >= maxPeople || frames % 20 != 0 || peoplePrefabs.empty()) return;
    const auto& key = peoplePrefabs[engine::Random::Shared().Range(0, static_cast<int32_t>(peoplePrefabs.size()))];
    engine::GameObject* go = engine::TemplateLibrary::Instantiate(key, engine::GameObject::FindInScene("people"));
    // A failed copy is not counted, so another try follows 20 steps later and the numbers in the
    // names stay without gaps.
    if (!go) return;
    go->transform()->SetLocalPosition(engine::Vector3(myPos.x, 0.0f, myPos.z));
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    ++totalPeoles;
    go->SetName("passenger" + std::to_string(totalPeoles));
}
