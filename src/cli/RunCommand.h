#pragma once
// `airline run`: the headless game on the virtual clock, with a JSON report.
#include <cstdint>
#include <optional>
#include <string>

struct RunOptions {
    std::string dataDir;
    int64_t frames = 600;
    uint64_t seed = 1;
    std::string startTime;  // ISO 8601; empty: continue from the previous run or the wall clock
    double awaySeconds = 0.0;
    std::string reportFile;
    // The game server's base address; empty: the configured one, else an in-process server.
    std::string serverUrl;
};

// The data folder when none is given: $XDG_DATA_HOME/airline, else ~/.local/share/airline.
std::string DefaultDataDir();

// Runs the game; returns the process exit code.
int RunGame(const RunOptions& options);
