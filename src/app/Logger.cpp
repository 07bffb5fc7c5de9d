/*
 * Sends the category calls through one helper, which writes information lines to the engine log
 * and does nothing when NDEBUG is defined. Errors, warnings and file text take the same route and
 * differ only in their bracketed tag. The log folder's path is worked out apart from this and does
 * not depend on the build kind.
 */
#include "app/Logger.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"

namespace {
void Write(std::string_view category, std::string_view message) {
#ifdef NDEBUG
    (void)category;
    (void)message;
#else
    engine::Log::Info("[{}] {}", category, message);
#endif
}
// Puts the message between rich-text colour tags; the message itself is not escaped.
std::string Colored(std::string_view color, std::string_view message) {
    std::string s = "<color=";
    s += color;
    s += ">";
    s += message;
    s += "</color>";
    return s;
}
struct LogFolder {
    std::string logSavePath;
};
}  // namespace

bool Logger::Enabled() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Logger::Log(std::string_view message) { Write("general", message); }
void Logger::LogBattle(std::string_view message) { Write("battle", message); }
void Logger::LogCharacter(std::string_view message) { Write("character", message); }
void Logger::LogNewbieGuide(std::string_view message) { Write("newbieGuide", message); }
void Logger::LogError(std::string_view message) { Write("error", message); }
void Logger::LogWarning(std::string_view message) { Write("warning", message); }
void Logger::LogGreen(std::string_view message) { Write("general", Colored("green", message)); }
void Logger::LogRed(std::string_view message) { Write("general", Colored("red", message)); }
void Logger::LogYellow(std::string_view message) { Write("general", Colored("yellow", message)); }
void Logger::Log2File(std::string_view text) { Write("file", text); }

std::string Logger::getLogSavePath() {
    LogFolder* kept = engine::Engine::CurrentOwned<LogFolder>();
    // An empty path means that it has not been computed in this run yet.
    if (kept && !kept->logSavePath.empty()) return kept->logSavePath;
    std::string logSavePath = engine::DataFolder::Current().persistentDataPath() + "/log/";
    engine::FileSystem& fs = engine::FileSystem::Current();
    // A folder that cannot be created only causes a warning: the path is still kept and returned.
    if (!fs.DirectoryExists(logSavePath) && !fs.CreateDirectories(logSavePath))
        engine::Log::Warning("cannot create the log folder {}", logSavePath);
    if (kept) kept->logSavePath = logSavePath;
    return logSavePath;
}
