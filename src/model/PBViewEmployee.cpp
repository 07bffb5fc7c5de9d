// Crew values the flights and the day change read. The least their callers
// need for now (no skills, no couples); the crew rules grow here.
#include "model/PBViewEmployee.h"

#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"

#include <algorithm>

int32_t PBViewEmployee::Salary() const {
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(characterId);
    return (cfg ? cfg->baseSalary : 0) + salaryAddOn;
}

int32_t PBViewEmployee::Safety() const {
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(characterId);
    return cfg ? cfg->strength + trainAddOn : 0;
}

int32_t PBViewEmployee::GetMoodRecover() const { return GameConfig::maxRecoverPerDay; }

void PBViewEmployee::ChangeMood(int32_t delta) {
    curMood = std::min(std::max(0, curMood + delta), maxMood);
}
