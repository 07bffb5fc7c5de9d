#pragma once
// `airline play`: the game in a desktop window on the wall clock, with the
// game options and script of `airline run`.
#include "cli/RunCommand.h"

#include <cstdint>
#include <string>

struct PlayOptions {
    // The game options; the clock is always the wall clock.
    RunOptions run;
    std::string window = "720x1280";
    // Frames to play, then end (0: until the window is closed).
    int64_t frames = 0;
    // With frames: the picture after the last frame, as a PNG.
    std::string screenshot;
    // --screenshot was given (an empty path is refused, not taken for "none").
    bool screenshotGiven = false;
    // With a script: each snapshot step's picture as DIR/LABEL.png.
    std::string snapshotDir;
    // With a script: end one frame after its last step (else the window stays open).
    bool quitAfterScript = false;
};

// Why a screenshot cannot go to `path`, or empty when it can: the path must name a
// regular file (or nothing yet) in a folder that exists, since the picture is
// written beside it and renamed over it.
std::string ScreenshotPathProblem(const std::string& path);

// Whether the environment names a display or a video driver for the window.
bool DisplayNamed();

// "WxH" to a size of at least 64 x 64 and at most 8192 x 8192; false for anything else.
bool ParseWindowSize(const std::string& text, int32_t& width, int32_t& height);

// Plays the game in the window; returns the process exit code.
int PlayGame(const PlayOptions& options);
