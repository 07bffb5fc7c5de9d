// Saving and loading the mid-game player record: the byte format alone, and
// with the file work a save does (temporary file, optional flush, rename), on
// the ordinary disk and in memory.
#include "engine/fs/FileSystem.h"
#include "save/SaveSerializer.h"
#include "support/CompanyFixture.h"

#include "BenchTempFolder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string PlayerBytes() {
    std::string bytes;
    if (!SaveSerializer::Serialize(fixture::MidGameUser(), bytes)) std::abort();
    return bytes;
}

// The folder the files go to: on the ordinary disk, or in memory (/dev/shm) for
// the argument `memory:1`, where a flush costs nothing and the codec's share shows.
std::filesystem::path FolderBase(benchmark::State& state, int arg) {
    if (state.range(arg) != 0) {
        if (std::filesystem::is_directory("/dev/shm")) return "/dev/shm";
        state.SkipWithError("no /dev/shm");
    }
    return std::filesystem::temp_directory_path();
}

void FileSize(benchmark::State& state, std::size_t bytes) {
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_SerializePlayer(benchmark::State& state) {
    const auto user = fixture::MidGameUser();
    std::string out;
    for (auto _ : state) {
        if (!SaveSerializer::Serialize(user, out)) state.SkipWithError("serialize failed");
        benchmark::DoNotOptimize(out.data());
    }
    FileSize(state, out.size());
}
BENCHMARK(BM_SerializePlayer)->Unit(benchmark::kMicrosecond);

void BM_DeserializePlayer(benchmark::State& state) {
    const std::string bytes = PlayerBytes();
    for (auto _ : state) {
        std::shared_ptr<PBViewUser> user;
        if (!SaveSerializer::Deserialize(bytes, user) || !user) state.SkipWithError("deserialize failed");
        benchmark::DoNotOptimize(user.get());
    }
    FileSize(state, bytes.size());
}
BENCHMARK(BM_DeserializePlayer)->Unit(benchmark::kMicrosecond);

// Argument 1 flushes the temporary file before the rename, as the player file
// is saved; 0 renames without it, as the time and passenger files are.
void BM_SavePlayerFile(benchmark::State& state) {
    const auto user = fixture::MidGameUser();
    BenchTempFolder dir(FolderBase(state, 1));
    engine::DiskFileSystem fs;
    const std::string path = dir.path + "/myData.sav";
    const bool flush = state.range(0) != 0;
    std::string out;
    for (auto _ : state) {
        if (!SaveSerializer::Serialize(user, out) || !fs.WriteAtomic(path, out, flush))
            state.SkipWithError("save failed");
    }
    FileSize(state, static_cast<std::size_t>(fs.FileSize(path)));
}
BENCHMARK(BM_SavePlayerFile)
    ->ArgNames({"flush", "memory"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A plain write of the player file's bytes to a temporary file, fsync'd with
// argument 1, and a rename over the old file: the yardstick of the save above,
// which should cost about this plus the encoding alone.
void BM_WritePlayerFileBytes(benchmark::State& state) {
    BenchTempFolder dir(FolderBase(state, 1));
    const std::string path = dir.path + "/myData.sav", tmp = path + ".tmp";
    const std::string bytes = PlayerBytes();
    const bool flush = state.range(0) != 0;
    for (auto _ : state) {
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (ok && flush) ok = ::fsync(fd) == 0;
        if (fd >= 0) ok = ::close(fd) == 0 && ok;
        if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) state.SkipWithError("write failed");
    }
    FileSize(state, bytes.size());
}
BENCHMARK(BM_WritePlayerFileBytes)
    ->ArgNames({"flush", "memory"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A plain read of the player file's bytes, the yardstick of the load below:
// loading should cost about this plus the decoding alone.
void BM_ReadPlayerFileBytes(benchmark::State& state) {
    BenchTempFolder dir(FolderBase(state, 0));
    const std::string path = dir.path + "/myData.sav";
    const std::string bytes = PlayerBytes();
    if (!engine::DiskFileSystem().WriteAtomic(path, bytes, false)) std::abort();
    std::string buf(bytes.size(), '\0');
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0 || ::read(fd, buf.data(), buf.size()) != static_cast<ssize_t>(buf.size()))
            state.SkipWithError("read failed");
        if (fd >= 0) ::close(fd);
        benchmark::DoNotOptimize(buf.data());
    }
    FileSize(state, bytes.size());
}
BENCHMARK(BM_ReadPlayerFileBytes)->ArgName("memory")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A load reads the file and builds its record graph; freeing a graph is not
// part of it (the game keeps the loaded graph), so a few graphs are kept and
// freed in batches outside the timed part. Argument 1 frees each graph inside
// the timed loop, before the next load, for the whole cycle's cost.
void BM_LoadPlayerFile(benchmark::State& state) {
    BenchTempFolder dir(FolderBase(state, 1));
    engine::DiskFileSystem fs;
    const std::string path = dir.path + "/myData.sav";
    if (!fs.WriteAtomic(path, PlayerBytes(), false)) std::abort();
    const bool freeEach = state.range(0) != 0;
    std::vector<std::shared_ptr<PBViewUser>> kept;
    kept.reserve(16);
    std::string bytes;
    for (auto _ : state) {
        std::shared_ptr<PBViewUser> user;
        if (!fs.ReadAll(path, bytes) || !SaveSerializer::Deserialize(bytes, user) || !user)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(user.get());
        if (freeEach) continue;
        kept.push_back(std::move(user));
        if (kept.size() == 16) {
            state.PauseTiming();
            kept.clear();
            state.ResumeTiming();
        }
    }
    kept.clear();  // the loop's timer has stopped
    FileSize(state, bytes.size());
}
BENCHMARK(BM_LoadPlayerFile)
    ->ArgNames({"free", "memory"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
