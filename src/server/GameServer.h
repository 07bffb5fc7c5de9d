#pragma once
// The local game server: the game-server protocol over HTTP on loopback,
// read and written by one thread of its own while a small pool runs the
// actions, with a clean start and stop. The game
// starts one in-process when no server address is configured.
#include "server/ServerConfig.h"

#include <memory>
#include <string>

class GameService;

class GameServer {
public:
    explicit GameServer(ServerConfig config);
    ~GameServer();  // stops
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the store, binds host and port and starts serving on the server's
    // thread. False (with an engine log error) when any step fails.
    bool Start();
    // Stops serving and joins the thread; safe to call twice.
    void Stop();
    bool IsRunning() const;
    // Whether the database opened: waits for an opening beside the caller
    // (ServerConfig::openInBackground) to end. False before Start.
    bool DatabaseOpened();

    // The bound port (the chosen one when the configuration said 0); 0 when not running.
    int Port() const;
    // "http://host:port" followed by the base path: where the client posts "<base><action>".
    std::string BaseUrl() const;

    // Bytes of finished replies the server holds in memory now (bounded by
    // ServerConfig::replyMemoryBytes plus the replies the pool is building).
    size_t ReplyBytesInMemory() const;

    // Writes the server's held-back log lines to the engine log; call on the game's thread.
    void FlushLog();

    GameService& Service();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
