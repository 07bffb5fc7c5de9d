/*
 * Turns an achievement row into display text: the name key is built from the id, while the
 * inherited desc is itself a key.
 */
#include "design/AchievementConfig.h"

#include "design/DesignRuntime.h"
#include "design/DesignText.h"

std::string AchievementConfig::Name() const { return DesignText::Get("achieve_" + std::to_string(id)); }
std::string AchievementConfig::Desc() const { return DesignText::Get(desc); }

// The final true makes the progress and reward hooks answer for achievements.
int AchievementConfig::Compare(const AchievementConfig& a, const AchievementConfig& b) {
    return DesignRuntime::CompareTaskRows(a.id, a.category, a.count, b.id, b.category, b.count, true);
}
