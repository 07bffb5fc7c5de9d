// What the airport objects give the company, and the scene's start from a loaded game.
#include "model/PBViewCompany.h"

#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"

namespace {
// Draws company figures from the airport objects and routes and passes the scene start on to the
// flights. Satisfaction comes from the children of objects, not the objects themselves, and counts
// rows whose effectType matches this constant.
constexpr int32_t kEffectSatisfaction = 4;
}

int32_t PBViewCompany::GetSatisficationFromContainerObject() const {
    const auto& holder = GameDesignHolder::Current();
    float sum = 0.0f;
    for (const auto& [type, list] : allObjects) {
        for (const auto& o : list) {
            if (!o || o->children.IsNull()) continue;
            for (const auto& [childType, childLevel] : o->children) {
                auto row = holder.GetObjectLevelConfig(childType, childLevel);
                if (row && row->effectType == kEffectSatisfaction) sum += row->effectParam;
            }
        }
    }
    // Truncated once after summing, so fractions add up: two effects of 1.6 give 3, not 2.
    return static_cast<int32_t>(sum);
}

void PBViewCompany::OnGameSceneInitialized() {
    for (const auto& r : allRoutes) {
        if (!r) continue;
        for (const auto& f : r->flights)
            if (f) f->OnGameSceneInitialized();
    }
}

int32_t PBViewCompany::TotalCitySpot() const {
    int32_t n = 0;
    for (const auto& r : allRoutes)
        if (r) n += r->GetCitySpotLevel();
    return n;
}
