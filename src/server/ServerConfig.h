#pragma once
// Settings of the local game server. The salt and the extra-advert value are
// secrets shared with the client: set them from configuration, never log them.
#include "protocol/FormField.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct ServerConfig {
    // Loopback only unless told otherwise.
    std::string host = "127.0.0.1";
    // 0 picks a free port.
    int port = 0;
    // Path the actions are served under; the client's base address ends with it.
    std::string basePath = "/air/server/";
    // SQLite database file; ":memory:" keeps everything in memory.
    std::string dbPath = ":memory:";

    std::string salt = protocol::kDevelopmentSalt;
    std::string definition = protocol::kDevelopmentDefinition;

    // Unix milliseconds; the game passes its own time source. It is called on
    // the server's thread, so it must be safe to call from there. Empty: the wall clock.
    std::function<int64_t()> nowMs;

    // A session lives this long after its last use.
    int64_t sessionLifetimeMs = 2LL * 60 * 60 * 1000;

    // Bounds on what a request may carry.
    size_t maxRequestBytes = 16u * 1024 * 1024;
    size_t maxSaveFieldBytes = 4u * 1024 * 1024;  // "bin1", "bin2", "bin3"
    size_t maxTextFieldBytes = 4096;  // every other field
    size_t maxFields = 32;

    // The transport: a small pool runs the actions while one thread reads and
    // writes every connection without waiting on any, so a slow client delays
    // nobody. A request must arrive and its reply leave within the time-out.
    int workerThreads = 3;
    size_t maxConnections = 64;  // when full, the oldest idle connection is dropped
    int64_t requestTimeoutMs = 10000;

    // The seeded world: the newest application version the server announces.
    std::string seedVersion = "1.0.0";
    bool seedForceUpdate = false;
    // Cash per diamond of the exchange.
    int64_t coinPerDiamond = 1000;

    // When the server runs on its own thread inside the game, its log lines
    // wait in a queue until the game's thread flushes them (the engine log
    // belongs to that thread). A server that runs alone logs at once.
    bool deferLog = true;
};
