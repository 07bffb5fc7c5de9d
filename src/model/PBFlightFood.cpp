// Food loaded at take-off. Nothing is loaded yet; the kitchen rules grow here.
#include "model/PBFlight.h"

void PBFlight::LoadFood() {}

int32_t PBFlight::GetFoodCountNeeded() const { return 0; }
