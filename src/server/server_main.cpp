/*
 * Runs the game server as a program of its own. Options fill a ServerConfig, the stop signals are
 * blocked, the descriptor limit is raised and the server starts; the main thread then prints the
 * base address and sleeps until a signal tells it to stop the server. The signals must be blocked
 * before Start, because new threads take their mask from the thread that makes them.
 */
#include "cli/ExitCodes.h"
#include "cli/OptionChecks.h"
#include "engine/core/Log.h"
#include "server/GameServer.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"airline-server: the local game server"};
    ServerConfig config;
    config.deferLog = false;  // the server's thread is the only one that logs
    int64_t sessionMinutes = config.sessionLifetimeMs / 60000;
    app.add_option("--port", config.port, "port to listen on (0: any free port)")
        ->check(OptionChecks::WholeNumber(0, 65535));
    app.add_option("--db", config.dbPath, "SQLite database file")->required();
    app.add_option("--host", config.host, "address to bind")->capture_default_str();
    app.add_option("--salt", config.salt, "signature salt shared with the game (at least 12 lower-case letters)")
        ->check(OptionChecks::Secret(ServerConfig::kMinSaltLength));
    app.add_option("--definition", config.definition, "extra-advert value shared with the game");
    // The upper bound keeps the multiplication by 60000 below from overflowing; the storage option
    // is bounded the same way.
    app.add_option("--session-minutes", sessionMinutes, "minutes a session lives after its last use")
        ->check(OptionChecks::WholeNumber(1, INT64_MAX / 60000));
    int64_t sendTimeoutSeconds = config.sendTimeoutMs / 1000;
    app.add_option("--send-timeout", sendTimeoutSeconds,
                   "seconds a reply may wait for a client that does not read it before its connection ends")
        ->check(OptionChecks::WholeNumber(1, 3600));
    int64_t storageMb = config.maxStoreBytes / (1024 * 1024);
    app.add_option("--max-storage-mb", storageMb,
                   "MiB the whole store may hold; past it new accounts, cloud saves and uploads are refused")
        ->check(OptionChecks::WholeNumber(16, INT64_MAX / (1024 * 1024)))
        ->capture_default_str();
    app.add_option("--version-announced", config.seedVersion, "newest version a new database announces");
    // The options have passed their checks beyond this line, so the unit conversions that follow
    // stay in range.
    if (int code = 0; !ParseCommandLine(app, argc, argv, code)) return code;
    config.sessionLifetimeMs = sessionMinutes * 60000;
    config.sendTimeoutMs = sendTimeoutSeconds * 1000;
    config.maxStoreBytes = storageMb * 1024 * 1024;

    // Wait for a stop signal on this thread; the server's thread inherits the mask.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // A blocked signal stays pending for sigwait instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    // Every connection the machine allows: the descriptor limit goes up to its hard bound.
    rlimit files{};
    // A failure here is not fatal: the server runs with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    GameServer server(config);
    if (!server.Start()) return 1;
    std::printf("%s\n", server.BaseUrl().c_str());
    // Output to a pipe is buffered, so without the flush a waiting reader would not see the
    // address.
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
    server.Stop();
    engine::Log::Info("game server: stopped");
    return 0;
}
