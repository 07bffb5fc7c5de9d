// Food stock and the service of the airport objects, as far as the reviews read them.
#include "model/PBViewCompany.h"

int32_t PBViewCompany::GetFoodCount(int32_t foodId) const {
    int32_t n = 0;
    for (const auto& g : foodStorage)
        if (g && g->unlocked && g->foodId == foodId) n += g->count;
    return n;
}

// The objects' service comes with the object rules.
int32_t PBViewCompany::GetSatisficationFromContainerObject() const { return 0; }
