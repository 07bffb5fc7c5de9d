// The flight day machine: ticket sale, check-in, boarding, take-off, flight,
// landing, return and done, or cancellation; stepped once per world minute.
#include "model/GuideHooks.h"
#include "model/PBFlight.h"

#include "app/Logger.h"
#include "app/SysUtil.h"
#include "design/CityConfig.h"
#include "design/ObjectTypes.h"
#include "design/CityWeather.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/RulesText.h"
#include "design/AirPlaneConfig.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/SceneHooks.h"
#include "model/UserLookup.h"

#include <algorithm>

namespace {

using FS = PBFlight::FlightStatus;

// Gives 0 when the route has no design row.
int32_t GateOf(const PBRoute& route) {
    auto cfg = route.Cfg();
    return cfg ? cfg->gateNumber : 0;
}

void News(const char* key, const std::string& a, const std::string& b, int kind) {
    RulesHooks::Dialogs().AddScrollMsg(ModelContext::Format(ModelContext::Text(key), {a, b}), kind);
}

}  // namespace

std::shared_ptr<PBRoute> PBFlight::MyRoute() const {
    auto user = UserLookup::Current();
    return user ? user->GetRoute(routeType) : nullptr;
}

void PBFlight::UpdateGameWorldTime() { UpdateGameWorldTime(MyRoute()); }

void PBFlight::OnLandingEventDoneByMana() { RulesHooks::Dialogs().ShowFlightEventDialog(this, 1, 1, nullptr); }

void PBFlight::OnLandingEventDoneByCrew() {
    if (auto route = MyRoute()) {
        route->StartRepair();
        route->GenerateReviews(*this, true);
    }
    RulesHooks::Dialogs().ShowFlightEventDialog(this, 1, 2, nullptr);
}

// Works from signed minutes to the scheduled take-off, negative before it. For a 10:00 flight,
// check-in runs from 7:00 to 9:29 and boarding starts at 9:30. After take-off the phases are
// measured from the real departure instead.
void PBFlight::UpdateGameWorldTime(const std::shared_ptr<PBRoute>& route) {
    if (!route) return;
    const int32_t hour = ModelContext::WorldHour();
    const int32_t minute = ModelContext::WorldMinute();
    const int32_t d = SysUtil::GameWorldTimeDelta(hour, minute, takeOffHour, takeOffMinute);
    if (d < 0) {
        // Only a flight whose last day is over, or that has not begun one, starts a new day here.
        // On a suspended route it is cancelled instead, once.
        if (status == FS::prepare || status == FS::done || status == FS::cancel) {
            if (route->IsSuspended()) {
                if (status != FS::cancel) ChangeStatus(FS::cancel);
                return;
            }
            // Goes through ready first, so the tickets are sold before the check-in or boarding
            // test below, even when both fall in the same step.
            ChangeStatus(FS::ready);
        }
        if (d >= -180 && d <= -31) {
            // The status is already checkin here, so ChangeStatus would do nothing; the sale is
            // called directly to try again.
            if (status == FS::checkin && estimatedSeatSold == 0 && passengerCount == 0) OnStartTicketSale();
            else ChangeStatus(FS::checkin);
        } else if (d >= -30) {
            // Tested again each minute, so a boarding flight whose count has dropped to 0 is
            // cancelled as well.
            ChangeStatus(passengerCount > 0 ? FS::boarding : FS::cancel);
        }
        return;
    }
    // After its take-off time a cancelled flight stays cancelled; the branch above picks it up
    // again before the next take-off.
    if (status == FS::cancel) return;
    if (status == FS::boarding) {
        bool removeWalkers = false;
        if (passengerOnBoard < estimatedSeatSold) {
            const int32_t walking = RulesHooks::Scene().GetPassengerCount4Flight(*this);
            // With 50 sold and 40 on board, 10 walkers can still fill the flight, so it waits.
            // With 8 walkers it cannot be filled, so it leaves and the walkers are removed.
            if (passengerOnBoard + walking >= estimatedSeatSold) return;  // wait for the walkers
            removeWalkers = true;
        }
        // Set before the status change, which saves the user: the later phases are timed from this
        // departure, so a late start shifts them all.
        realTakeOffHour = hour;
        realTakeOffMinute = minute;
        ChangeStatus(FS::takeoff);
        if (removeWalkers) RulesHooks::Scene().RemovePassenger4Flight(*this);
        return;
    }
    const int32_t d2 = SysUtil::GameWorldTimeDelta(hour, minute, realTakeOffHour, realTakeOffMinute);
    // For a duration of 60 the flight is flying up to minute 59, landing from 60 to 89, on its way
    // back from 90 to 149, and done from 150.
    const int32_t D = flightDuration;
    if (d2 < D) ChangeStatus(FS::flying);
    else if (d2 < D + 30) ChangeStatus(FS::landing);
    else if (d2 < 2 * D + 30) ChangeStatus(FS::back);
    else if (status == FS::back) ChangeStatus(FS::done);
}

// Runs the entry work of the new status, then tells the subscribers and the scene, and saves last
// so that the save holds the counts the entry work changed.
void PBFlight::ChangeStatus(int32_t newStatus) {
    // The minute step asks for the same status again and again; this return makes the entry work
    // run once per change.
    if (newStatus == status) return;
    // Set before the entry work, so that handlers and the scene read the new status from the
    // flight.
    status = newStatus;
    auto route = MyRoute();
    switch (newStatus) {
        case FS::ready: OnStartTicketSale(); break;
        case FS::checkin:
            News("flightStatus_checkIn", route ? route->Name() : std::string(), name.str(), 0);
            OnStartCheckin();
            break;
        case FS::boarding:
            OnStartBoarding();
            News("flightStatus_boarding", route ? route->Name() : std::string(), name.str(), 0);
            break;
        case FS::takeoff:
            OnBoardingCompleted();
            TakingOff();
            break;
        case FS::flying:
            News("flightStatus_flying", route ? route->Name() : std::string(), name.str(), 0);
            OnTakeOff();
            break;
        case FS::landing: {
            auto city = route ? route->CityCfg() : nullptr;
            News("flightStatus_landing", name.str(), city ? city->Name() : std::string(), 0);
            break;
        }
        case FS::back:
            if (route) route->GenerateReviews(*this, false);
            break;
        case FS::done: OnTodayFlightDone(); break;
        case FS::cancel: OnCancel(); break;
        default: break;
    }
    RaiseStatusChange();
    RulesHooks::Scene().OnFlightStatusChanged(*this);
    ModelContext::SaveUser();
}

void PBFlight::RaiseStatusChange() {
    // Raise walks a copy: a subscriber may unsubscribe while it runs.
    OnStatusChange.Raise();
}

void PBFlight::OnStartTicketSale() {
    passengerCount = 0;
    passengerOnBoard = 0;
    foodsProvided = 0;
    auto route = MyRoute();
    if (!route || route->IsSuspended()) return;
    int32_t sold = 0;
    // The route's flights share one pool of passengers for the day. With 120 left and 50 seats
    // this flight sells 50 and leaves 70; with 30 left it sells 30 and leaves none.
    if (route->todayPassengerCountLeft > 0 && route->ActivatedFlightCount() > 0) {
        sold = std::min(route->todayPassengerCountLeft, std::max(route->FlightMaxSeat(), 0));
        route->todayPassengerCountLeft -= sold;
    }
    estimatedSeatSold = sold;
}

void PBFlight::OnStartCheckin() {
    // Covers a flight that sold nothing when it became ready.
    if (estimatedSeatSold == 0) OnStartTicketSale();
    SpawnPassenger();
}

void PBFlight::SpawnPassenger() {
    // Asks only for the passengers not yet counted, so a repeated call does not double them: 50
    // sold and 20 counted asks for 30.
    const int32_t missing = estimatedSeatSold - passengerCount;
    if (missing > 0) RulesHooks::Scene().SpawnPassenger(*this, missing);
}

void PBFlight::OnStartBoarding() {
    SceneHooks& scene = RulesHooks::Scene();
    // Without an airport scene there is neither a gate to put the aeroplane at nor anyone to
    // inform.
    if (!scene.HasAirport()) return;
    auto route = MyRoute();
    if (route) {
        auto row = GameDesignHolder::Current().GetObjectLevelConfig(ObjectType::Aeroplane, route->airplaneLevel);
        scene.CreateAirplane(row.get(), GateOf(*route), true);
    }
    scene.InformPassengerFlightStatusChange(*this);
}

void PBFlight::OnBoardingCompleted() {
    auto route = MyRoute();
    if (route) RulesHooks::Scene().DestroyAirPlane(GateOf(*route), false);
}

void PBFlight::TakingOff() {
    auto route = MyRoute();
    if (route) ChangeNotices::Post(Change::TakingOff, route->airplaneLevel);
}

void PBFlight::OnTakeOff() {
    ++totalTakeOffCount;
    // Counts those who boarded, not the seats sold.
    totalPassengerCount += passengerOnBoard;
    LoadFood();
    // The first flights of a new company lead on to the next chapters of the guide.
    GuideHooks& guide = RulesHooks::Guide();
    auto user = UserLookup::Current();
    // The company is checked here because the next line reads its level.
    if (!guide.HasGuide() || guide.IsDoingGuide() || !user || !user->viewUser || !user->viewUser->myCompany) return;
    if (user->Company().Level() != 1 || guide.IsGuideDone(51001)) return;
    ChangeNotices::Post(Change::FirstTakeOff, id);
}

void PBFlight::OnCancel() {
    auto route = MyRoute();
    if (route) {
        // The crew is judged first. With a capable crew and safety below 80, a weather danger
        // above 10 gets the blame, otherwise safety does. With safety at 80 or more no news is
        // posted.
        const bool capable = route->IsCrewCapable();
        const char* key = nullptr;
        if (capable) {
            if (route->Safety() < 80)
                key =
                    CityWeather::WeatherDanger(route->cityWeather) > 10 ? "flightCancel4Weather" : "flightCancel4Safe";
        } else {
            // Both crew members present means they were not up to the flight; one missing means
            // the crew is incomplete.
            key = route->CurrentPilot() && route->CurrentHostress() ? "flightCancel4CrewFail" : "flightCancel4CrewLack";
        }
        if (key) News(key, route->Name(), name.str(), 3);
    }
    RulesHooks::Scene().InformPassengerFlightStatusChange(*this);
}

void PBFlight::OnTodayFlightDone() {
    auto route = MyRoute();
    if (!route) return;
    // Crew mood and fuel are charged when the flight is done, not at take-off.
    route->DeceaseCrewMood(-1, false);
    route->fuelCost += route->FuelCostPerFlight();
}

void PBFlight::ResetFlight() {
    estimatedSeatSold = 0;
    passengerCount = 0;
    passengerOnBoard = 0;
    auto route = MyRoute();
    // While the aeroplane is in repair the status is kept, though the counts are cleared. A flight
    // without a route still goes back to prepare.
    if (!route || !route->bAirPlaneInRepair) ChangeStatus(FS::prepare);
}

void PBFlight::CorrectFlightStatus() {
    if (status != FS::boarding) return;
    const int32_t d =
        SysUtil::GameWorldTimeDelta(ModelContext::WorldHour(), ModelContext::WorldMinute(), takeOffHour, takeOffMinute);
    // Assigned directly, so there is no news, no notice to subscribers and no save. For a 10:00
    // flight, boarding is kept from 9:30 to 10:30, which leaves room for a departure held up by
    // walkers.
    if (d < -30 || d > 30) status = FS::cancel;
}

void PBFlight::OnPassengerOnBoard() {
    ++passengerOnBoard;
    if (passengerOnBoard > estimatedSeatSold)
        Logger::LogError(name.str() + " 乘客登机大于售票数量！！！" + std::to_string(passengerOnBoard) + "/" +
                         std::to_string(estimatedSeatSold));
    ModelContext::SaveUser();
}

void PBFlight::OnGameSceneInitialized() {
    // A scene that starts during check-in is asked for the passengers still missing.
    if (status == FS::checkin) SpawnPassenger();
}

// The text key is built from the number, so status 3 reads "flightStatus_3".
std::string PBFlight::GetStatusName(int32_t s) { return ModelContext::Text("flightStatus_" + std::to_string(s)); }

std::string PBFlight::GetFlightInfo() const {
    return name.str() + " " + RulesText::GetTimeString(takeOffHour, takeOffMinute) + ModelContext::Text("takeOff");
}

std::string PBFlight::GetFlightInfoSimple() const {
    return name.str() + " " + RulesText::GetTimeString(takeOffHour, takeOffMinute);
}

std::string PBFlight::GetTakeOffTime() const {
    return std::string(" ").append(RulesText::GetTimeString(takeOffHour, takeOffMinute)) +
        ModelContext::Text("takeOff");
}

std::string PBFlight::GetBoardingTime() const {
    return std::string(" ").append(RulesText::GetTimeString(takeOffHour - 1, 30));
}

std::string PBFlight::GetFlightInfoWithStatus(bool bPassengerCount) const {
    const std::string gap = "     ";
    std::string s = name.str() + gap + ModelContext::Text("takeOffTime") +
        RulesText::GetTimeString(takeOffHour, takeOffMinute) + gap + GetStatusName(status);
    // The range leaves out the statuses before take-off, when boarding is not finished, and
    // cancel, which lies above done.
    if (bPassengerCount && status >= FS::takeoff && status <= FS::done)
        s += gap + ModelContext::Text("passengerCount") + " " + std::to_string(passengerOnBoard);
    return s;
}

int PBFlight::CompareTime(const PBFlight& a, const PBFlight& b) {
    if (a.takeOffHour < b.takeOffHour) return -1;
    return a.takeOffHour > b.takeOffHour ? 1 : 0;
}

// Both outputs stay at -1 when the route row, the aeroplane or its design row is missing, or when
// the speed is not positive, which would break the division.
void PBFlight::CalcBackTime(int32_t& hour, int32_t& minute) const {
    hour = -1;
    minute = -1;
    auto user = UserLookup::Current();
    const auto& design = GameDesignHolder::Current();
    auto routeCfg = design.GetRouteConfig(routeType);
    auto plane = user ? user->GetAirPlaneById(airPlane) : nullptr;
    auto planeCfg = plane ? design.GetPlaneConfig(plane->planeModel) : nullptr;
    if (!routeCfg || !planeCfg || planeCfg->speed <= 0) return;
    // The division is done in floats to keep part hours: distance 1000 at speed 800 gives 75
    // minutes, where whole numbers would give 60. The return is then 2 * 75 + 30 = 180 minutes
    // after take-off, with the same 30 minutes on the ground as in the day machine.
    const int32_t oneWay =
        static_cast<int32_t>(static_cast<float>(routeCfg->distance) / static_cast<float>(planeCfg->speed) * 60.0f);
    SysUtil::WorldTimePlus(takeOffHour, takeOffMinute, 2 * oneWay + 30, hour, minute);
}
