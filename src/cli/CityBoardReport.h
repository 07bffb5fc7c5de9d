#pragma once
// The report's view of the city board's scenery: what a player would see dressed
// on the board now (zeros while no board is shown).
#include <nlohmann/json.hpp>

void CityBoardReport(nlohmann::ordered_json& r);
