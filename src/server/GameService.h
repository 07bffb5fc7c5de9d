#pragma once
// The game-server protocol without the transport: takes an action name and
// its URL-encoded form, checks the form (size, signature, session), runs the
// action on the store and answers with a JSON object. One lock serialises the
// actions, so the HTTP thread and tests may call it.
#include "engine/core/Log.h"
#include "protocol/FormField.h"
#include "server/ServerConfig.h"
#include "server/ServerDb.h"

#include <nlohmann/json_fwd.hpp>

class ServerForm;

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ServerReply {
    int status = 200;  // HTTP status
    std::string body;  // JSON text
};

class GameService {
public:
    explicit GameService(ServerConfig config);
    ~GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    // Opens and seeds the store; false with the reason in `error`.
    bool Open(std::string& error);
    // The same with the time the seeded rows take, read by the caller.
    bool Open(std::string& error, int64_t nowMs);
    ServerReply Handle(std::string_view action, std::string_view body);
    // The answer to a body over the size bound, which the transport stopped reading.
    ServerReply TooLarge(std::string_view action);

    int64_t NowMs() const;
    const ServerConfig& Config() const { return config_; }

    // A line of the server's log (held back for the game's thread when ServerConfig::deferLog).
    void Log(engine::LogLevel level, std::string text) { Write(level, std::move(text)); }
    // Log lines held back for the game's thread (ServerConfig::deferLog).
    using LogLine = std::pair<engine::LogLevel, std::string>;
    std::vector<LogLine> TakeLog();

    static bool IsAction(std::string_view action);
    // Account numbers start here, so they read as account numbers rather than row ids.
    static constexpr int64_t kAccountBase = 100000;
    // A login credential shorter than this is refused as malformed.
    static constexpr size_t kMinCredentialBytes = 32;

private:
    using Json = nlohmann::ordered_json;

    void Write(engine::LogLevel level, std::string text);
    bool IsOpen();
    static Json Fail(int code, std::string_view msg);
    // The account of a live session, or 0 when it is unknown or expired; a live one is extended.
    int64_t SessionAccount(const ServerForm& form);

    Json Dispatch(std::string_view action, const ServerForm& form);
    // Login, version and time.
    Json OnGetVersion(const ServerForm& f);
    Json OnTryLogin(const ServerForm& f);
    Json OnGetUnixTime(const ServerForm& f, int64_t account);
    // Mail, gift codes and the real-name check.
    Json OnGetMails(const ServerForm& f, int64_t account);
    Json OnMailAction(std::string_view action, const ServerForm& f, int64_t account);
    Json OnUseCode(const ServerForm& f, int64_t account);
    Json OnCheck18(const ServerForm& f, int64_t account);
    // Campaigns, currency and advert settings.
    Json OnGetCommersial(const ServerForm& f, int64_t account);
    Json OnTickets(bool use, const ServerForm& f, int64_t account);
    Json OnDiamond2Money(const ServerForm& f, int64_t account);
    Json OnUseMoneyAndDiamond(const ServerForm& f, int64_t account);
    Json OnAdTable(bool ecpm, const ServerForm& f, int64_t account);
    Json OnGetDefinition(const ServerForm& f, int64_t account);
    // Cloud saves.
    Json OnCommitData(const ServerForm& f, int64_t account);
    Json OnSaveChunk(const ServerForm& f, int64_t account);
    Json OnGetChunk(const ServerForm& f, int64_t account);
    // The session's guest account takes a channel's identity, which logs in to it from then on.
    Json OnBindGuest(const ServerForm& f, int64_t account);
    // The account a cloud identity belongs to when its save came from an older store,
    // which kept no account: the channel account whose login id it is, else the one
    // that store bound it to; 0 when nobody owns it.
    int64_t CloudOwner(const std::string& openId);
    // Whether the login comes from the game that started this server in its data folder.
    bool OwnerProven(const ServerForm& f) const;
    // What the account stores in all (cloud saves and uploads), in bytes.
    int64_t StoredBy(int64_t account);
    // Whether the store may take `adding` more bytes within ServerConfig::maxStoreBytes.
    bool StoreHasRoom(size_t adding);
    // The size of a save's three texts together, or a refusal past the bound.
    bool SaveFits(const ServerForm& f, size_t& bytes) const;

    int64_t TicketCount(int64_t account, std::string_view type);

    ServerConfig config_;
    ServerDb db_;
    std::mutex mutex_;
    std::mutex logMutex_;
    std::vector<LogLine> log_;
    // Whether `log_` may hold lines: the game takes them every frame, mostly none,
    // and need not lock to find that out.
    std::atomic<bool> logged_{false};
};
