/*
 * Resolves a daily task's texts, decides whether it is offered, and holds the ordering that daily
 * tasks and achievements share. Both record types pass their ids, categories and counts to
 * CompareTaskRows(), which asks the installed hooks for live progress.
 */
#include "design/DailyTaskConfig.h"

#include "design/DesignRuntime.h"
#include "design/DesignText.h"

std::string DailyTaskConfig::Name() const { return DesignText::Get(name); }
std::string DailyTaskConfig::Desc() const { return DesignText::Get(desc); }

bool DailyTaskConfig::IsAvailable() const {
    // Calling an empty std::function throws, so the hook is tested first.
    if (!bOpen || !DesignRuntime::companyLevel) return false;
    const int32_t lv = DesignRuntime::companyLevel();
    return minLevel <= lv && lv <= maxLevel;
}

// A negative result puts a first. With both rewards unclaimed, progress 5 of 5 against 3 of 5
// returns -1.
int DesignRuntime::CompareTaskRows(int32_t aId, int32_t aCategory, int32_t aCount, int32_t bId, int32_t bCategory,
                                   int32_t bCount, bool achievement) {
    if (!DesignRuntime::isTaskRewardTaken || !DesignRuntime::taskProgress) return 0;
    const bool ta = DesignRuntime::isTaskRewardTaken(aId, achievement);
    const bool tb = DesignRuntime::isTaskRewardTaken(bId, achievement);
    if (ta != tb) return ta ? 1 : -1;
    const bool da = DesignRuntime::taskProgress(aId, achievement) >= aCount;
    const bool db = DesignRuntime::taskProgress(bId, achievement) >= bCount;
    if (da != db) return da ? -1 : 1;
    if (aCategory != bCategory) return aCategory < bCategory ? -1 : 1;
    if (aCount != bCount) return aCount < bCount ? -1 : 1;
    return 0;
}

int DailyTaskConfig::Compare(const DailyTaskConfig& a, const DailyTaskConfig& b) {
    return DesignRuntime::CompareTaskRows(a.id, a.category, a.count, b.id, b.category, b.count, false);
}
