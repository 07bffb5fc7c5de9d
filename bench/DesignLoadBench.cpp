// Reading and indexing the whole shipped design set, as the boot state does.
#include <benchmark/benchmark.h>

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "engine/core/Log.h"

static void BM_ReadAndIndexDesignData(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        StringResMgr strings;
        GameDesignHolder holder;
        strings.InitStringConfByJson();
        holder.InitGameConfigWithLocalData();
        benchmark::DoNotOptimize(holder.allRouteList.size());
    }
}
BENCHMARK(BM_ReadAndIndexDesignData)->Unit(benchmark::kMillisecond);
