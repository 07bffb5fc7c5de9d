#include "model/RulesText.h"

#include "engine/core/Random.h"

std::string RulesText::GetTimeString(int hour, int minute) {
    std::string s(hour < 10 ? "0" : "");
    s += std::to_string(hour);
    s += minute < 10 ? ":0" : ":";
    s += std::to_string(minute);
    return s;
}

std::string RulesText::GetFlightName(const std::string& prefix, int flightIdx) {
    if (flightIdx < 10) return prefix + "00" + std::to_string(flightIdx);
    if (flightIdx < 100) return prefix + "0" + std::to_string(flightIdx);
    return prefix + std::to_string(flightIdx);
}

int RulesText::GetReviewPassengerIdx() {
    // One draw over the 80 looks: the same as a fair choice of range, then a look in it.
    const int i = engine::Random::Shared().Range(1, 81);
    return i <= 40 ? i : i - 40 + 100;
}
