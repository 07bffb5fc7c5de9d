// Arbitrary bytes as one design table: the first byte picks the table, the
// rest is its file; the other tables are missing. The tables are read and
// indexed as at boot; a malformed table must be reported, never crash the reader.
#include "assets/ResourcesFolder.h"
#include "design/GameDesignHolder.h"
#include "design/JsonLoader.h"
#include "design/PBConf.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {
const char* const kTables[] = {"MainTask",        "achievement",  "city",         "dailyTask",   "foods",
                               "guideDetailConf", "levels",       "localization", "npcDialog",   "objectLevels",
                               "objects",         "people",       "planes",       "randomNames", "review",
                               "routes",          "scenarioConf", "skills",       "uiHelp",      "unlock"};
constexpr size_t kTableCount = sizeof(kTables) / sizeof(kTables[0]);
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    ResourcesFolder::SetRoot("/res");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t pick = data[0] % kTableCount;
    auto fs = std::make_shared<engine::MemoryFileSystem>();
    fs->CreateDirectories("/res/Json");
    fs->WriteAll(std::string("/res/Json/") + kTables[pick] + ".json",
                 std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    engine::FileSystem::SetCurrent(fs);
    {
        // Read for the region the game sets at start.
        const JsonLoader loader(1);
        GameDesignHolder holder;
        holder.InitGameConfigFromPBConf(std::make_shared<PBConf>(loader.GameRegion()));
        DesignList<UIHelpConfig> help;
        loader.LoadUIHelp(help);
        StringResMgr::Table strings;
        loader.loadLocalization(strings);
    }
    engine::FileSystem::SetCurrent(nullptr);
    return 0;
}
