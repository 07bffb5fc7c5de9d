/*
 * Loads an effect template in a coroutine and passes it to a callback, with status 1 choosing the
 * cold one and other values the hot one.
 */
#include "scene/map/MapMarkSteps.h"

#include "app/App.h"
#include "assets/ResMgr.h"

#include "engine/core/Task.h"

namespace MapMarkSteps {
namespace {
engine::Task<void> LoadEffectTask(int32_t status, std::function<void(std::shared_ptr<engine::Prefab>)> then) {
    ResMgr* res = App::ResourceMgr();
    std::shared_ptr<engine::Prefab> prefab;
    if (res)
        prefab = co_await res->LoadResAsync<engine::Prefab>(status == 1 ? "Vfx/fx_downward" : "Vfx/fx_upward",
                                                            ResMgr::AssetType::prefab);
    // Runs with a null prefab too, so LoadEffect can clear duringAsync.
    then(std::move(prefab));
}
}  // namespace

void LoadEffectPrefab(int32_t status, std::function<void(std::shared_ptr<engine::Prefab>)> then) {
    LoadEffectTask(status, std::move(then));
}
}  // namespace MapMarkSteps
