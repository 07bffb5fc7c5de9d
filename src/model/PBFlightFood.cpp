// Food loaded at take-off.
#include "model/PBFlight.h"

#include "design/SkillEffectType.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"

// A flight needs one portion per filled slot for each passenger left after the hostress's foodCost
// percentage. The head count is cut to a whole number before the slots multiply it: 95 passengers
// at 10 percent give 85, and two slots make 170.
int32_t PBFlight::GetFoodCountNeeded() const {
    auto route = MyRoute();
    if (!route) return 0;
    int32_t p = passengerOnBoard;
    if (auto h = route->CurrentHostress())
        p = static_cast<int32_t>((1.0f - h->GetSkillEffectValue(SkillEffectType::foodCost) / 100.0f) *
                                 static_cast<float>(passengerOnBoard));
    int32_t slots = 0;
    for (int32_t f : route->foodIds)
        if (f != 0) ++slots;
    return p * slots;
}

// Both results are reset before the early return, so a flight without a route or user keeps no old
// figures.
void PBFlight::LoadFood() {
    foodsProvided = 0;
    bFoodNotEnough = false;
    auto route = MyRoute();
    auto user = UserLookup::Current();
    if (!route || !user) return;
    int32_t p = passengerOnBoard;
    if (auto h = route->CurrentHostress())
        p = static_cast<int32_t>((1.0f - h->GetSkillEffectValue(SkillEffectType::foodCost) / 100.0f) *
                                 static_cast<float>(passengerOnBoard));
    for (int32_t food : route->foodIds) {
        if (food == 0) continue;
        const int32_t stock = user->Company().GetFoodCount(food);
        int32_t taken = p;
        // A short slot takes what is there and flags the whole flight: 85 wanted with 60 in stock
        // loads 60.
        if (stock < p) {
            bFoodNotEnough = true;
            taken = stock;
        }
        foodsProvided += taken;
        route->CosumeFood(food, taken);
    }
    ModelContext::SaveUser();
}
