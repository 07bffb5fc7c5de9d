#pragma once
// The senders of the game-server actions: each builds its form, may show the
// busy overlay, hands the form to the request runner and returns; the reply
// reaches the action's handler in HttpHandler on a later frame.
#include <cstdint>
#include <string>

class HttpSender {
public:
    // The server session; cleared at start-up, replaced by each successful login reply.
    static inline std::string sessionId;
    // Device milliseconds of the last "getUnixTime" request; 0 before the first.
    static inline int64_t tickLastGetUnixTime = 0;
    // Local milliseconds of the last login or server-time reply; -1 before the first.
    static inline int64_t lastReplyMs = -1;

    // "getVersion": is there a newer application version.
    static void SendGetVersion();
    // "tryLogin" with the current login identity.
    static void SendTryLogin();
    // "getUnixTime": the reply sets the clock and clears its pause. At most one
    // request per second; a call inside that second sends nothing.
    static void SendGetUnixTime();

    // Actions of the airport's entry and the adverts; their senders come with those services
    // (HttpSenderPending.cpp) and only log and count for now.
    static void SendGetECPM();
    static void SendGetMailsByGame();
    static void SendGetAdTime();
    static void SendGetDefinition();
    // "getChunk": the cloud save of an open id.
    static void LoadCloudSave(const std::string& openId);
    static int32_t PendingRequests(const std::string& action);
    static void ResetPendingRequests();

    // Calls of SendGetUnixTime, sent or held back by the throttle.
    static int32_t GetUnixTimeRequests() { return getUnixTimeRequests; }
    static void ResetCounters() { getUnixTimeRequests = 0; }

    // The device clock the throttle reads, in milliseconds.
    static int64_t NowMillis();
    // "<base address><action>".
    static std::string ActionUrl(const std::string& action);

    // Added diamonds are applied at once through the player data service; nothing is sent.
    static void AddDiamond(int32_t count, int32_t wayId);
    // "useMoneyAndDiamond" (not live) and "diamond2Money": counted only until their actions are built.
    static void UseMoneyAndDiamond(int32_t money, int32_t diamond);
    static void Diamond2Money(int32_t diamondCount, int32_t debt);
    static int32_t MoneyRequests() { return moneyRequests; }

private:
    static inline int32_t getUnixTimeRequests = 0;
    static inline int32_t moneyRequests = 0;
};
