#pragma once
// The view of the daily finance screen: the record of the page shown, its tips,
// the paging buttons and the assistant's comment.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class UILabel;
class UITweener;
}  // namespace engine
class TyperEffect;
struct DailyInfo;

class DailyInfoWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    DailyInfoWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;

    void RefreshPageBtns(int32_t step);
    void Refresh();
    void ClickItem(int32_t code);
    // The comment of a booked day (not the current one), by the first rule that holds.
    static std::string CommentKey(const DailyInfo& d);
    // The key of the comment shown last (for the tests and the report).
    std::string commentKey;

    engine::Handle<engine::UILabel> lb_date, lb_income_ticket, lb_income_adv, lb_income_shop, lb_income_offline,
        lb_income_others, lb_income_invest, lb_cost_wage, lb_cost_construction, lb_cost_route, lb_cost_invest,
        lb_cost_fuel, lb_cost_food, lb_profit, lb_tip, lb_dialog, lb_fuelPrice;
    engine::Handle<engine::UITweener> ts_profit, ts_tip, ts_dialog, ts_maid;
    std::vector<engine::Handle<engine::UITweener>> ts_allMasks;
    engine::Handle<engine::GameObject> tipGroup, prev, next, fuelPriceGroup;
    engine::Handle<TyperEffect> dialogTyper;
    LocalizationLabels localization;
};
