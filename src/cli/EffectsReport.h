#pragma once
#include <nlohmann/json.hpp>

// The UI's light sweeps, scrolls and particle scaling on screen, and the staff
// portrait of the airport scene.
void EffectsReport(nlohmann::ordered_json& r);
