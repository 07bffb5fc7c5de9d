/*
 * Nets a day's income against its costs in 64 bits, then keeps the low 32.
 */
#include "model/DailyInfo.h"

int32_t DailyInfo::Profit() const {
    int64_t p = int64_t{income_ticket} + income_adv + income_shop + income_offline + income_others + income_invest -
        cost_wage - cost_construction - cost_newRoute - cost_routeUpgrade - cost_invest - cost_fuel - cost_others;
    return static_cast<int32_t>(static_cast<uint32_t>(p));
}
