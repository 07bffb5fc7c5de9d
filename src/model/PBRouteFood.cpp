// Food slots of a route. The least its callers need for now; the kitchen rules grow here.
#include "model/PBRoute.h"

int32_t PBRoute::GetFoodConfigLevel() const { return 0; }
