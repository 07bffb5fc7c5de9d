#pragma once
// Senders of the game-server requests that the currency rules start.
#include <cstdint>

class HttpSender {
public:
    // Applies added diamonds at once, without a request to the server.
    static void AddDiamond(int32_t count, int32_t wayId);
    // "useMoneyAndDiamond" (not live) and "diamond2Money".
    static void UseMoneyAndDiamond(int32_t money, int32_t diamond);
    static void Diamond2Money(int32_t diamondCount, int32_t debt);
};
