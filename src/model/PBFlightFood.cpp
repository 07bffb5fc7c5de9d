// Food loaded at take-off: one portion per passenger on board until the kitchen rules come.
#include "model/PBFlight.h"

int32_t PBFlight::GetFoodCountNeeded() const { return passengerOnBoard; }
