#pragma once
// The scene component that carries the airport scene's registry: it makes
// `LevelInfo.instance` live while the scene "main" is loaded, so a new load
// starts with empty registries and the clock's hooks see no scene after it goes.
// Its template names the walking graph, the passenger pool, the camera object
// and the pair-match scenery, and the city mode's runway and landing groups,
// paths and aeroplane templates.
#include "scene/ColliderTap.h"
#include "scene/LevelInfo.h"

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

class takeOffAirplaneBehavior;

class LevelInfoHost : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    LevelInfo* Info() const { return info.get(); }

private:
    std::unique_ptr<LevelInfo> info;
    engine::Handle<engine::NavGraphHost> graph_;
    engine::Handle<engine::ObjectPool> pool_;
    engine::Handle<engine::GameObject> camTrans_, pairMatch_, mainLight_;
    engine::Handle<engine::GameObject> runwayGroup_, landingGroup_;
    engine::Handle<engine::PathCreator> runwayPathIn_, runwayPathOut_, landingPath_;
    engine::Handle<takeOffAirplaneBehavior> airplaneBvh_;
    std::vector<std::string> runwayAirplanes_, landingAirplanes_;
    bool glow_ = false;
    engine::Rect cameraBound_{0.0f, 0.0f, 0.0f, 0.0f};
    ColliderTap facilityTap_;
};

// Registers the scene's component types by name.
void RegisterSceneTypes();
