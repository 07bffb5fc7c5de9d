#include "cli/RunCommand.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"airline: an airline management game"};
    app.require_subcommand(1);

    RunOptions run;
    auto* cmd = app.add_subcommand("run", "Play headless on the virtual clock and write a JSON report");
    cmd->add_option("--data-dir", run.dataDir, "Data folder (default $XDG_DATA_HOME/airline, else ~/.local/share/airline)");
    cmd->add_option("--frames", run.frames, "Frames to run (1/60 s each)")->check(CLI::NonNegativeNumber);
    cmd->add_option("--seed", run.seed, "Seed of the random source");
    cmd->add_option("--start-time", run.startTime, "Start of the virtual clock (ISO 8601)");
    cmd->add_option("--away", run.awaySeconds, "Seconds of time away before the run starts")->check(CLI::NonNegativeNumber);
    cmd->add_option("--report", run.reportFile, "Write the JSON report to this file");
    cmd->add_option("--server", run.serverUrl, "Game server base address (default: the configured one, else a local server)");

    app.footer("Commands:\n  run [--data-dir DIR] [--frames N] [--seed N] [--start-time ISO8601] [--away SECONDS] [--report FILE] [--server URL]\n\nairline run --help describes each option.");
    CLI11_PARSE(app, argc, argv);
    if (cmd->parsed()) return RunGame(run);
    return 0;
}
