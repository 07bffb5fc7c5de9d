#pragma once
// The category logger. A debug build forwards each line to the engine log at
// information level with its category; a release build writes nothing.
#include <string>
#include <string_view>

class Logger {
public:
    static void Log(std::string_view message);
    static void LogBattle(std::string_view message);
    static void LogCharacter(std::string_view message);
    static void LogNewbieGuide(std::string_view message);
    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogGreen(std::string_view message);
    static void LogRed(std::string_view message);
    static void LogYellow(std::string_view message);
    static void Log2File(std::string_view text);

    // The log folder: the persistent data folder followed by "/log/" (the engine
    // presents a phone); created when missing; computed once a run and kept by the
    // current engine (computed at each call with no engine current).
    static std::string getLogSavePath();

    // True when the calls write anything (debug builds).
    static bool Enabled();
};
