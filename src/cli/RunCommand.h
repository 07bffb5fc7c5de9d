#pragma once
// `airline run`: the headless game on the virtual clock, with a JSON report.
#include <cstdint>
#include <optional>
#include <string>

struct RunOptions {
    std::string dataDir;
    // The game's content; empty: beside the executable, else in the install prefix.
    std::string contentDir;
    int64_t frames = 600;
    // True when --frames was given: with a game-time goal it is then the frame cap.
    bool framesGiven = false;
    // End one frame after the script's last step even when --frames (then a cap) was given.
    bool endWithScript = false;
    // Run until the world clock has advanced this far (minutes; days count 1440 each); 0: by frames.
    int64_t gameMinutes = 0;
    int64_t gameDays = 0;
    uint64_t seed = 1;
    std::string startTime;  // ISO 8601; empty: continue from the previous run or the wall clock
    double awaySeconds = 0.0;
    std::string reportFile;
    // The game server's base address; empty: the configured one, else an in-process server.
    std::string serverUrl;
    // The wall clock instead of the virtual one.
    bool realtime = false;
    // Whether a new game starts with the newbie guide ("on" or "off").
    std::string guide = "on";
    // At the run's end: upload the game as a cloud save under this identity, or
    // fetch the one stored under it and take it over (as the settings screen's
    // confirmation does). The report's "cloud" says how it went.
    std::string cloudUpload;
    std::string cloudRestore;
    // A script of player steps (JSON); empty: the run is driven by the clock alone.
    std::string scriptFile;
    // Write the widgets on screen at the end to the report.
    bool listWidgets = false;
    // The screen the headless UI is laid out on ("WxH"); empty: 1080 x 1920, a 9:16 phone.
    std::string window;
    // On the virtual clock each save file reaches the disk at most once per this
    // many milliseconds of wall time; 0: every frame's saves at its end.
    int64_t saveIntervalMs = 50;
};

#include "cli/ExitCodes.h"

// Frames allowed for a game-time goal when no --frames is given: at two world
// minutes a second and 60 frames a second a world minute takes 30 frames; the cap
// allows twice that, plus ten minutes of frames for booting and logging in.
int64_t GameTimeFrameCap(int64_t worldMinutes);

// The data folder when none is given: $XDG_DATA_HOME/airline, else ~/.local/share/airline.
std::string DefaultDataDir();

class GameFrontEnd;

// Runs the game; returns the process exit code. With a front end (the window)
// it opens before the first scene, sees every frame and may end the run.
int RunGame(const RunOptions& options, GameFrontEnd* frontEnd = nullptr);
