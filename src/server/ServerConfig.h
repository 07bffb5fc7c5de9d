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
    // Whether each commit waits until the database file's log is on the disk.
    // Off, the log is still written before a commit returns and synced at each
    // checkpoint: a commit survives the process ending at any moment and the
    // file stays whole, but a power cut may take back the last few commits.
    bool syncEachCommit = true;
    // Whether Start returns before the database is open: it is opened (made and
    // synced, for a new folder) on a thread of its own while the caller goes on,
    // and an action that comes meanwhile waits for it. A database that cannot
    // open then answers every action "server not ready" and says why in the log.
    bool openInBackground = false;

    // The command line refuses a salt shorter than this.
    static constexpr size_t kMinSaltLength = 12;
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
    // The three texts of one cloud save or one debug upload together.
    size_t maxSaveBytes = 8u * 1024 * 1024;
    // What one account may store in all: its cloud saves and its debug uploads.
    size_t maxUploadBytesPerAccount = 32u * 1024 * 1024;
    // What the whole store may hold (the database's pages in use): past it new
    // accounts, cloud saves and uploads are refused and what is stored stays.
    // Accounts are free, so without it the per-account bound bounds nothing.
    int64_t maxStoreBytes = 1024LL * 1024 * 1024;

    // The game that starts this server in its own data folder proves it by this
    // secret, which only that process knows: its login takes back an account
    // whose credential file was lost or damaged, giving it the credential the
    // login brings. Empty (a server of its own): the credential alone claims.
    std::string ownerProof;

    // The transport: a small pool runs the actions while one thread reads and
    // writes every connection without waiting on any, so a slow client delays
    // nobody. Every connection the process may open is taken and kept until its
    // request is answered: past maxConnections (or the process's file limit) new
    // ones wait in the listen queue, and none is closed to make room. A request
    // must arrive within requestTimeoutMs; a reply that the client stops taking
    // for sendTimeoutMs ends its connection.
    int workerThreads = 3;
    size_t maxConnections = 16384;
    int64_t requestTimeoutMs = 10000;
    int64_t sendTimeoutMs = 10000;
    // Replies waiting for their clients are held in memory up to this many bytes
    // in all; a larger reply beyond it waits in an unlinked temporary file in
    // spillFolder (empty: the database's folder, or the system's temporary folder
    // for an in-memory database), so clients that do not read cannot make the
    // server's memory grow.
    size_t replyMemoryBytes = 32u * 1024 * 1024;
    size_t spillMinBytes = 64u * 1024;
    // The kernel's send buffer of each connection (0: the system's own, which grows).
    size_t sendBufferBytes = 256u * 1024;
    std::string spillFolder;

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
