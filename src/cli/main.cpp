#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"airline: an airline management game"};
    app.require_subcommand(1);
    auto* run = app.add_subcommand("run", "Play headless and write a JSON report");
    (void)run;
    CLI11_PARSE(app, argc, argv);
    return 0;
}
