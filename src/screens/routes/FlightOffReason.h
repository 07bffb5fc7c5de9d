#pragma once
// A flight's status as its rows show it: a cancelled flight ("Off") says why, from the same
// causes the cancellation's news line names, so a player can see what keeps a route grounded.
#include <string>

struct PBFlight;

namespace FlightOffReason {
// The text key of the reason a cancelled flight is off today; empty for a flight not cancelled.
std::string ReasonKey(const PBFlight& flight);
// The status name, followed for a cancelled flight by its reason.
std::string StatusText(const PBFlight& flight);
}  // namespace FlightOffReason
