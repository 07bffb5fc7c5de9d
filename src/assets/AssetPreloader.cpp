/*
 * Turns keys into catalogue addresses, starts a template load for all of them together and yields
 * until the last has completed. The results then enter the record owned by the current engine,
 * where GetRes looks them up, so nothing of a group can be found there earlier.
 */
#include "assets/AssetPreloader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/fs/AssetCatalogue.h"
#include "engine/ui/Prefab.h"

#include <typeindex>

AssetPreloader::Loaded* AssetPreloader::Kept() { return engine::Engine::CurrentOwned<Loaded>(); }

// The keys are taken by value because the routine outlives the call that starts it.
engine::Routine AssetPreloader::LoadAndAssociateResultWithKey1(std::vector<std::string> keys) {
    engine::Log::Info("test key:{}", keys.empty() ? std::string() : keys.front());
    auto& catalogue = engine::AssetCatalogue::Current();
    const std::vector<std::string> locations = catalogue.Locations(keys);
    engine::Log::Info("test loadOps:{}", locations.size());
    std::vector<engine::Task<engine::AssetRef>> loads;
    loads.reserve(locations.size());
    for (const auto& address : locations) loads.push_back(catalogue.LoadAsync(address, typeid(engine::Prefab)));
    // Waits for the whole group; each result is kept under its address once all are in.
    co_yield engine::WaitUntil{[&loads] {
        for (const auto& t : loads)
            if (!t.IsCompleted()) return false;
        return true;
    }};
    Loaded* kept = Kept();
    if (!kept) co_return;
    for (size_t i = 0; i < loads.size(); ++i) {
        const engine::AssetRef* r = loads[i].Result();
        // The type is tested first because static_pointer_cast checks nothing. Failed loads are
        // left out, yet Done is still raised.
        if (r && *r && r->type == typeid(engine::Prefab))
            kept->objDic[locations[i]] = std::static_pointer_cast<engine::Prefab>(r->object);
    }
    kept->Done = true;
}
