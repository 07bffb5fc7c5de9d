#include "scene/LevelInfoHost.h"

#include "engine/core/TypeRegistry.h"

void LevelInfoHost::Awake() {
    info = std::make_unique<LevelInfo>();
    // A whole game day keeps no record of each call into the scene.
    info->bRecordCalls = false;
    LevelInfo::instance = info.get();
}

void LevelInfoHost::Start() {
    if (info) info->FindSceneObjects();
}

void LevelInfoHost::OnDestroy() {
    if (LevelInfo::instance == info.get()) LevelInfo::instance = nullptr;
    info.reset();
}

void RegisterSceneTypes() { engine::TypeRegistry::Components().Register<LevelInfoHost>("LevelInfo"); }
