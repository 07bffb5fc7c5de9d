/*
 * Holds a day's income, costs and closing figures as plain 32-bit columns that start at zero.
 * Fields hands the columns to a visitor by name, while Profit and Season derive their results on
 * each call and store nothing.
 */
#pragma once
// One game day's finance record.
#include <cstdint>
#include <memory>

struct DailyInfo {
    static constexpr const char* kTypeName = "DailyInfo";

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t income_ticket = 0;
    int32_t income_adv = 0;
    int32_t income_shop = 0;
    int32_t income_offline = 0;
    int32_t income_others = 0;
    int32_t income_invest = 0;
    int32_t cost_wage = 0;
    int32_t cost_invest = 0;
    int32_t cost_newRoute = 0;
    int32_t cost_construction = 0;
    int32_t cost_routeUpgrade = 0;
    int32_t cost_others = 0;
    int32_t cost_fuel = 0;
    // This and the three columns below stay out of Profit, which nets only the income and cost
    // columns.
    int32_t cash = 0;
    int32_t review = 0;
    int32_t passengerCount = 0;
    int32_t fuelPrice = 0;

    template <class A>
    void Fields(A& a) {
        // Each column goes to the visitor as a modifiable reference, so the same list can serve
        // reading and writing. A new column must be added here too, or visitors will not see it;
        // changing a string changes the name they see.
        a("year", year);
        a("month", month);
        a("day", day);
        a("income_ticket", income_ticket);
        a("income_adv", income_adv);
        a("income_shop", income_shop);
        a("income_offline", income_offline);
        a("income_others", income_others);
        a("income_invest", income_invest);
        a("cost_wage", cost_wage);
        a("cost_invest", cost_invest);
        a("cost_newRoute", cost_newRoute);
        a("cost_construction", cost_construction);
        a("cost_routeUpgrade", cost_routeUpgrade);
        a("cost_others", cost_others);
        a("cost_fuel", cost_fuel);
        a("cash", cash);
        a("review", review);
        a("passengerCount", passengerCount);
        a("fuelPrice", fuelPrice);
    }

    static std::shared_ptr<DailyInfo> New() { return std::make_shared<DailyInfo>(); }

    // Sums wrap as the columns' own 32-bit sums would.
    int32_t Profit() const;
    // Months 1-2 give 1, 3-5 give 2, 6-8 give 3, 9-11 give 4, 12 gives 5.
    int32_t Season() const { return month / 3 + 1; }
};
