/*
 * Works out where the game's data is written and builds the paths below that root. The root comes
 * from the environment until SetCurrent installs another; Ensure then creates the folders before
 * files are written there. An empty root means no place was found, and Ensure refuses it.
 */
#include "engine/core/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fs/FileSystem.h"

#include <cstdlib>

namespace engine {

std::string DataFolder::DefaultRoot(const GetEnv& getenv) {
    const char* xdg = getenv("XDG_DATA_HOME");
    // A variable set to an empty text counts as unset and falls through to HOME.
    if (xdg && *xdg) return PathJoin(xdg, "airline");
    const char* home = getenv("HOME");
    if (home && *home) return PathJoin(PathJoin(home, ".local/share"), "airline");
    return "";
}

std::string DataFolder::DefaultRoot() {
    return DefaultRoot([](const char* k) -> const char* { return std::getenv(k); });
}

std::string DataFolder::persistentDataPath() const { return PathJoin(root_, "res"); }
std::string DataFolder::prefsPath() const { return PathJoin(root_, "prefs.json"); }
std::string DataFolder::configPath() const { return PathJoin(root_, "config.json"); }
std::string DataFolder::eventsPath() const { return PathJoin(root_, "events.jsonl"); }
std::string DataFolder::deviceIdPath() const { return PathJoin(root_, "device-id"); }

bool DataFolder::Ensure(FileSystem& fs) const {
    if (root_.empty()) {
        Log::Error("Data folder: none given and no home folder to put one in");
        return false;
    }
    const std::string res = persistentDataPath();
    // The persistent folder lies below the root, so creating its whole path covers both.
    if (!fs.DirectoryExists(res) && !fs.CreateDirectories(res)) {
        Log::Error("Data folder: cannot create {}", res);
        return false;
    }
    return true;
}

namespace {
struct Installed {
    DataFolder d{DataFolder::DefaultRoot()};
};
}  // namespace

DataFolder& DataFolder::Current() { return runtime.Get<Installed>(Runtime::Slot::DataFolder).d; }

// Assigns into the installed object, so references from Current() see the new folder, and its
// events flag is back to off.
void DataFolder::SetCurrent(const std::string& root) { Current() = DataFolder(root); }

}  // namespace engine
