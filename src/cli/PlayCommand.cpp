/*
 * Checks the options of the windowed game and turns them into the settings of the window and of
 * RunGame. PlayGame goes through the checks in order and stops at the first that fails, with a
 * message and the refused exit code, before the window object is made. The helpers only test and
 * parse; they print nothing.
 */
#include "cli/PlayCommand.h"

#include "cli/ExitCodes.h"
#include "cli/WindowFrontEnd.h"

#include <sys/stat.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <iostream>

// Splits at the first x: "720x1280" gives 720 and 1280, while "x1280" and "720x" are refused. On
// false the outputs may already have been changed, so they must not be used.
bool ParseWindowSize(const std::string& text, int32_t& width, int32_t& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    auto number = [](std::string_view s, int32_t& out) {
        const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole part must be consumed: in "720x1280x2" the second number stops at the next x
        // and is refused.
        return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 64 && out <= 8192;
    };
    const std::string_view all(text);
    return number(all.substr(0, x), width) && number(all.substr(x + 1), height);
}

std::string ScreenshotPathProblem(const std::string& path) {
    if (path.empty()) return "--screenshot: a file path is needed";
    if (path.back() == '/') return "--screenshot: " + path + " names a folder, not a file";
    struct stat st {};
    // lstat looks at the path itself, so a symbolic link is refused even when it points to a
    // regular file.
    if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return "--screenshot: " + path + " exists and is not a regular file";
    const size_t slash = path.find_last_of('/');
    // "a.png" gives ".", "/a.png" gives "/" and "out/a.png" gives "out".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return "--screenshot: the folder " + folder + " does not exist";
    return {};
}

bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        // A variable set to an empty text counts as unset.
        if (v && *v) return true;
    }
    return false;
}

int PlayGame(const PlayOptions& o) {
    // With nothing named, SDL goes on to the console's own drivers, which can wait for ever.
    if (!DisplayNamed()) {
        std::cerr << "airline play: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it on a desktop, "
                     "or set SDL_VIDEODRIVER=dummy to play without showing the window\n";
        return kRefusedExitCode;
    }
    WindowFrontEnd::Options w;
    if (!ParseWindowSize(o.window, w.width, w.height)) {
        std::cerr << "--window: WIDTHxHEIGHT, each 64 to 8192, not " << o.window << "\n";
        return kRefusedExitCode;
    }
    if (o.frames < 0) {
        std::cerr << "--frames must not be negative\n";
        return kRefusedExitCode;
    }
    // An empty path passes through here only when the option was given, so that it is refused with
    // a reason.
    if (o.screenshotGiven || !o.screenshot.empty()) {
        if (const std::string why = ScreenshotPathProblem(o.screenshot); !why.empty()) {
            std::cerr << why << "\n";
            return kRefusedExitCode;
        }
    }
    if (!o.screenshot.empty() && o.frames == 0) {
        std::cerr << "--screenshot needs --frames N: the picture is taken after frame N\n";
        return kRefusedExitCode;
    }
    // Frame 0 stands for no picture, as counted frames start at 1.
    w.screenshotFrame = o.screenshot.empty() ? 0 : o.frames;
    w.screenshotFile = o.screenshot;
    if (!o.snapshotDir.empty() && o.run.scriptFile.empty()) {
        std::cerr << "--screenshots needs --script: a picture is written at each snapshot step\n";
        return kRefusedExitCode;
    }
    w.snapshotDir = o.snapshotDir;
    if (o.quitAfterScript && o.run.scriptFile.empty()) {
        std::cerr << "--quit-after-script needs --script\n";
        return kRefusedExitCode;
    }
    RunOptions run = o.run;
    run.realtime = true;
    // The window stays open after a script's last step, until it is closed or the frames are done.
    run.framesGiven = true;
    // Zero frames means no limit here, whereas RunGame would take 0 as a cap and play nothing.
    run.frames = o.frames > 0 ? o.frames : INT64_MAX;
    run.endWithScript = o.quitAfterScript;
    WindowFrontEnd front(w);
    return RunGame(run, &front);
}
