#pragma once
// The scene component that carries the airport scene's registry: it makes
// `LevelInfo.instance` live while the scene "main" is loaded, so a new load
// starts with empty registries and the clock's hooks see no scene after it goes.
#include "scene/LevelInfo.h"

#include "engine/core/Component.h"

#include <memory>

class LevelInfoHost : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    LevelInfo* Info() const { return info.get(); }

private:
    std::unique_ptr<LevelInfo> info;
};

// Registers the scene's component types by name.
void RegisterSceneTypes();
