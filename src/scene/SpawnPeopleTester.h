#pragma once
// A test spawner of passers-by: every 20th fixed step, until `maxPeople` have
// been made by all testers together, a random template is copied under "people".
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

class SpawnPeopleTester : public engine::Component {
public:
    int32_t maxPeople = 1;
    std::vector<std::string> peoplePrefabs;
    // Passengers the testers of the current engine made.
    static constexpr engine::OwnedValue<struct TesterPeopleTag, int32_t> totalPeoles{};
    engine::Vector3 myPos{0.0f};
    int32_t frames = 0;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { myPos = transform()->position(); }
    void FixedUpdate() override {
        ++frames;
        SpawnPeple();
    }
    void SpawnPeple();
};
