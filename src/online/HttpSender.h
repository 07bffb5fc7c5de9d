#pragma once
// The senders of the game-server actions.
#include <cstdint>
#include <string>

class HttpSender {
public:
    // The server session; cleared at start-up, set by the login reply.
    static inline std::string sessionId;

    // Asks the server for its time; the reply sets the clock and clears its pause.
    // The request itself comes with the server client; until then it is counted only.
    static void SendGetUnixTime();
    static int32_t GetUnixTimeRequests() { return getUnixTimeRequests; }
    static void ResetCounters() { getUnixTimeRequests = 0; }

    // Added diamonds are applied at once through the player data service; nothing is sent.
    static void AddDiamond(int32_t count, int32_t wayId);
    // "useMoneyAndDiamond" (not live) and "diamond2Money": counted only until the server client exists.
    static void UseMoneyAndDiamond(int32_t money, int32_t diamond);
    static void Diamond2Money(int32_t diamondCount, int32_t debt);
    static int32_t MoneyRequests() { return moneyRequests; }

private:
    static inline int32_t getUnixTimeRequests = 0;
    static inline int32_t moneyRequests = 0;
};
