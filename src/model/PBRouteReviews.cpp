// Reviews of a returning flight. Nothing is generated yet; the review rules grow here.
#include "model/PBRoute.h"

void PBRoute::GenerateReviews(PBFlight& flight, bool bRepair) {}
