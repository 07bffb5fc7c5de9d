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

private:
    static inline int32_t getUnixTimeRequests = 0;
};
