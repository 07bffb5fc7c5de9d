#pragma once
// The exit codes of airline and airline-server, one set for the command line's own
// checks and the game's (README lists them): 1 a failure while it ran (a file that
// cannot be written, a server that cannot start), 2 refused before it started (an
// option unknown, malformed or out of its range, no display for a window), 3 a
// script that failed or was refused, 4 a login the game server refused for want of
// the account's credential.
#include <CLI/CLI.hpp>

constexpr int kRunFailedExitCode = 1;
constexpr int kRefusedExitCode = 2;
constexpr int kScriptFailedExitCode = 3;
constexpr int kLoginRefusedExitCode = 4;

// Parses the command line; false with `code` set when the process should end there
// (0 after --help, else kRefusedExitCode, the message printed).
inline bool ParseCommandLine(CLI::App& app, int argc, char** argv, int& code) {
    try {
        app.parse(argc, argv);
        return true;
    } catch (const CLI::ParseError& e) {
        code = app.exit(e) == 0 ? 0 : kRefusedExitCode;
        return false;
    }
}
