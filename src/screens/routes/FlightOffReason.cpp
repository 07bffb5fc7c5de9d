/*
 * Works out why a cancelled flight is off and joins the reason to its status name. Causes are
 * tested in the order crew, safety, passengers, and the first that holds is the one shown.
 */
#include "screens/routes/FlightOffReason.h"

#include "assets/StringResMgr.h"
#include "design/CityWeather.h"
#include "model/ModelContext.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"

namespace FlightOffReason {

std::string ReasonKey(const PBFlight& flight) {
    if (flight.status != PBFlight::FlightStatus::cancel) return {};
    auto route = flight.MyRoute();
    // An empty key makes StatusText fall back to the bare status name.
    if (!route) return {};
    if (!route->IsCrewCapable())
        return route->CurrentPilot() && route->CurrentHostress() ? "flightOff_crewTired" : "flightOff_crewLack";
    // Safety 75 with a weather danger of 20 blames the weather; with a danger of 10 it blames
    // safety.
    if (route->Safety() < 80)
        return CityWeather::WeatherDanger(route->cityWeather) > 10 ? "flightOff_weather" : "flightOff_safety";
    return "flightOff_noPassenger";
}

std::string StatusText(const PBFlight& flight) {
    const std::string status = PBFlight::GetStatusName(flight.status);
    const std::string key = ReasonKey(flight);
    if (key.empty()) return status;
    const StringResMgr& s = StringResMgr::Current();
    return ModelContext::Format(s.GetMutiText("flightOffWithReason"), {status, s.GetMutiText(key)});
}

}  // namespace FlightOffReason
