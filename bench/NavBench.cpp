// Path queries on the airport's walking graph: the scene "main" with every
// facility level built at its place, the graph scanned from their colliders,
// and paths between the places passengers walk to.
#include "scene/LevelInfoHost.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/fs/FileSystem.h"
#include "engine/nav/NavGraphHost.h"
#include "engine/ui/TemplateLibrary.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>
#include "support/SourcePaths.h"

namespace {
// The engine is owned here, while nav is only borrowed from the running scene and must not be used
// after the engine shuts down. The places are copied positions.
struct Airport {
    std::unique_ptr<engine::Engine> eng;
    engine::NavGraphHost* nav = nullptr;
    std::vector<engine::Vector3> places;
};

// Builds the scene as the airport state would for a company that owns every level.
Airport BuildAirport() {
    Airport a;
    engine::Time::Reset();
    a.eng = std::make_unique<engine::Engine>(std::make_shared<engine::VirtualTimeSource>(
        engine::DateTime(2024, 5, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc)));
    engine::RegisterEngineTypes();
    RegisterSceneTypes();
    engine::TemplateLibrary::SetRoot(AIRLINE_CONTENT_DIR);
    // The template comes as one holder object. Its children are moved to the top of the scene, so
    // that paths such as "airport/entrance" resolve, and the empty holder is destroyed. Each move
    // shortens the child list, which is why the loop keeps taking child 0.
    if (auto* holder = engine::TemplateLibrary::Instantiate("Scenes/main")) {
        while (holder->childCount() > 0) holder->GetChild(0)->SetParent(nullptr, false);
        engine::Object::DestroyImmediate(holder);
    }
    std::string text;
    engine::FileSystem::Current().ReadAll(std::string(AIRLINE_CONTENT_DIR) + "/Json/objectLevels.json", text);
    // With exceptions off, malformed text yields a discarded value instead of a throw. That value
    // is no object, so the check below skips it and no facility is built.
    for (const auto& row : nlohmann::json::parse(text, nullptr, false)) {
        if (!row.is_object()) continue;
        const std::string prefab = row.value("prefabName", "");
        auto* go = prefab.empty() ? nullptr : engine::TemplateLibrary::Instantiate("Prefab/objects/" + prefab);
        if (!go) continue;
        // The parent is set before the local position, because the row's coordinates are relative
        // to that parent. When no parent is found, the object stays where it was created and takes
        // the same numbers as its local position.
        if (auto* parent = engine::GameObject::FindInScene("airport/" + row.value("parentName", std::string())))
            go->SetParent(parent, false);
        go->transform()->SetLocalPosition(
            engine::Vector3(row.value("posX", 0.0f), row.value("posY", 0.0f), row.value("posZ", 0.0f)));
    }
    a.eng->Step();  // every facility starts
    a.nav = engine::NavGraphHost::active();
    // The scan has to follow the placing and the first step, since the graph is made from the
    // colliders as they stand at that moment. Facilities moved later would not show in it.
    if (a.nav) a.nav->Scan();
    std::vector<passengerProcessorObj*> all;
    if (auto* airport = engine::GameObject::FindInScene("airport")) airport->GetComponentsInChildren(all, true);
    for (auto* root : {"entrance", "exitDoor"})
        if (auto* go = engine::GameObject::FindInScene(std::string("airport/") + root))
            a.places.push_back(go->transform()->position());
    for (auto* f : all) {
        // A facility gives its entrance, or its own position when it has none, and also its last
        // queue point if that is set. One facility can therefore add two places.
        a.places.push_back(f->entrance ? f->entrance->position() : f->transform()->position());
        if (!f->queuePoint.empty() && f->queuePoint.back()) a.places.push_back(f->queuePoint.back()->position());
    }
    return a;
}
}  // namespace

static void BM_AirportPathQueries(benchmark::State& state) {
    engine::Log::SetEcho(false);
    Airport a = BuildAirport();
    // Stopping here also protects the loop below, where an empty list would make the index a
    // division by zero.
    if (!a.nav || a.places.size() < 2) {
        state.SkipWithError("the airport scene has no graph or no places");
        return;
    }
    // A reference into the scene's graph, so the counters that read it are filled before the
    // engine shuts down.
    const engine::NavGraph& g = a.nav->graph;
    // One buffer serves all queries, so its memory can be reused from one path to the next.
    std::vector<engine::Vector3> path;
    size_t i = 0, found = 0;
    int64_t queries = 0;
    const size_t n = a.places.size();
    for (auto _ : state) {
        // Every pair in turn: near and far, across the terminal.
        const auto& from = a.places[i % n];
        // Both indexes depend only on i modulo n, so the sequence repeats after n queries. With n
        // = 10 it begins 0 to 3, 1 to 0, 2 to 7. For some n a place is paired with itself: with n
        // = 9, i = 1 gives 1 to 1.
        const auto& to = a.places[(i * 7 + 3) % n];
        found += g.FindPath(from, to, path) ? 1 : 0;
        benchmark::DoNotOptimize(path.data());
        ++i;
        ++queries;
    }
    state.counters["walkable_cells"] = g.WalkableCount();
    state.counters["places"] = static_cast<double>(n);
    state.counters["found_ratio"] = queries ? static_cast<double>(found) / static_cast<double>(queries) : 0.0;
    // Per millisecond: the rate counter is per second.
    state.counters["queries_per_ms"] =
        benchmark::Counter(static_cast<double>(queries) / 1000.0, benchmark::Counter::kIsRate);
    a.eng->Shutdown();
    a.eng.reset();
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_AirportPathQueries)->Unit(benchmark::kMicrosecond);
