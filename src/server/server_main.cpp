#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"airline-server: the local game server"};
    CLI11_PARSE(app, argc, argv);
    return 0;
}
