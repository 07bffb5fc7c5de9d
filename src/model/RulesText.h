#pragma once
// The small texts the rules compose themselves (flight names, take-off times) and the
// reviewer look a review draws. The UI services show the same texts through these.
#include <string>

class RulesText {
public:
    // "HH:MM", both parts padded to two digits.
    static std::string GetTimeString(int hour, int minute);
    // The prefix and the index padded to three digits.
    static std::string GetFlightName(const std::string& prefix, int flightIdx);
    // One of the 80 reviewer looks: 1-40, then 101-140.
    static int GetReviewPassengerIdx();
};
