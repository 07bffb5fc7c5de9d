#pragma once
// Names of some guide ids. The guide's callers use the plain numbers; these
// are kept for reading the guide table.
struct NewbieGuideID {
    static constexpr int FirstPilot = 50001;
    static constexpr int FirstHostess = 50002;
    static constexpr int FirstFlights = 50003;
    static constexpr int FirstPassenger = 51002;
    static constexpr int DayChange = 51007;
    static constexpr int WorldMap = 52008;
    static constexpr int HelpMoney = 52046;
};
