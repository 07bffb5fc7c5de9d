// A crew member's derived values, mood, training and skills, and the orders of
// the staff lists.
#include "model/PBViewEmployee.h"

#include "design/DesignText.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "design/SkillConfig.h"
#include "design/SkillEffectRange.h"
#include "design/SkillEffectType.h"
#include "model/PBRoute.h"
#include "model/UserLookup.h"

#include <algorithm>

// Derives a crew member's pay, ability and mood from the design config found here, plus the values
// stored on the employee. Skill effects come through GetSkillEffectValue, which passes the current
// routeId along, so a change of route can alter the results. ChangeMood keeps the mood within its
// limits and reports a change of band, and the Compare functions give the staff lists their
// orders. A missing config mostly leads to 0 or to the stored value alone.
std::shared_ptr<PeopleConfig> PBViewEmployee::Cfg() const {
    return GameDesignHolder::Current().GetPeopleConfig(characterId);
}

std::string PBViewEmployee::Name() const {
    auto cfg = Cfg();
    if (cfg) return cfg->Name();
    return eName.IsNull() ? std::string() : eName.str();
}

int32_t PBViewEmployee::Salary() const {
    auto cfg = Cfg();
    return (cfg ? cfg->baseSalary : 0) + salaryAddOn;
}

int32_t PBViewEmployee::MaxMood() const {
    // The skill's bonus is cut to a whole number before it is added, and the limit can move when
    // skills or the route change.
    return maxMood + static_cast<int32_t>(GetSkillEffectValue(SkillEffectType::maxMood));
}

int32_t PBViewEmployee::CoupleBonus() const {
    auto cfg = Cfg();
    return cfg && cfg->coupleId > 0 && IsCoupled() ? cfg->coupleEffectParam : 0;
}

// Without a config the result is 0, and even the training bonus is left out. Strength 50, a skill
// of 5.8, a couple bonus of 3 and training of 4 give 62, as the skill value is truncated first.
int32_t PBViewEmployee::Safety() const {
    auto cfg = Cfg();
    if (!cfg) return 0;
    return cfg->strength + static_cast<int32_t>(GetSkillEffectValue(SkillEffectType::safety)) + CoupleBonus() +
        trainAddOn;
}

int32_t PBViewEmployee::Charm() const {
    auto cfg = Cfg();
    if (!cfg) return 0;
    return cfg->charm + static_cast<int32_t>(GetSkillEffectValue(SkillEffectType::service)) + CoupleBonus() +
        trainAddOn;
}

std::string PBViewEmployee::AbilityStr() const {
    const bool hostess = type == 1;
    return DesignText::Get(hostess ? "charm" : "drive") + GameConfig::highLightColorCode +
        std::to_string(hostess ? Charm() : Safety()) + "[-]";
}

std::string PBViewEmployee::AbilityStr1() const { return std::to_string(type == 1 ? Charm() : Safety()); }

int32_t PBViewEmployee::GetMoodRecover() const {
    return static_cast<int32_t>(static_cast<float>(GameConfig::maxRecoverPerDay) +
                                GetSkillEffectValue(SkillEffectType::moodRecover));
}

// A wageIncrease effect above 0, whatever its size, takes the raise down to 0; otherwise it is
// 100.
int32_t PBViewEmployee::GetAddSalaryAmount() const {
    return GetSkillEffectValue(SkillEffectType::wageIncrease) > 0.0f ? 0 : 100;
}

bool PBViewEmployee::IsMaxSalary() const { return Salary() >= GameConfig::maxStaffSalary; }
bool PBViewEmployee::IsMaxLevel() const { return level >= GameConfig::maxStaffLevel; }
// Levels 1 to 4 cost 1, 2, 4 and 6 books. Level 1 is a special case because the formula would give
// 0 there.
int32_t PBViewEmployee::TrainBook4NextLevel() const { return level == 1 ? 1 : 2 * level - 2; }

int32_t PBViewEmployee::MoodLevelOf(int32_t mood) {
    if (mood > 14) return 3;
    if (mood >= 8) return 2;
    if (mood >= 2) return 1;
    return 0;
}

int32_t PBViewEmployee::GetMoodLevel() const { return MoodLevelOf(curMood); }

// The limits repeat those of MoodLevelOf, so a change to one must be made in the other or the
// level shown and its effect will disagree.
float PBViewEmployee::GetMoodEffectCoef() const {
    if (curMood > 14) return 1.0f;
    if (curMood >= 8) return 0.9f;
    if (curMood >= 2) return 0.5f;
    return 0.2f;  // exhausted: our choice, below the tired band
}

void PBViewEmployee::RaiseMoodLevelChange() {
    // Runs over a copy, so a handler may add or remove handlers without upsetting the loop.
    auto copy = OnMoodLevelChange;
    for (auto& h : copy)
        if (h) h();
}

// Listeners hear of a change of band, not of each point: 15 to 14 goes from level 3 to 2 and
// raises the event, while 14 to 11 stays in level 2 and is silent.
void PBViewEmployee::ChangeMood(int32_t delta) {
    const int32_t before = GetMoodLevel();
    curMood = static_cast<int32_t>(std::max<int64_t>(0, int64_t{curMood} + delta));
    const int32_t cap = MaxMood();
    // A skill effect could push the limit below 0, so the limit itself is held at 0 or more.
    if (curMood > cap) curMood = std::max(cap, 0);
    if (GetMoodLevel() != before) RaiseMoodLevelChange();
}

// Does nothing at the top level. The training bonus grows with the level and feeds both Safety and
// Charm.
void PBViewEmployee::LevelUp() {
    if (level >= GameConfig::maxStaffLevel) return;
    level += 1;
    trainAddOn += GameConfig::maxSkillAddon;
}

bool PBViewEmployee::IsOnDuty() const {
    if (routeId <= 0) return false;
    auto user = UserLookup::Current();
    auto r = user ? user->GetRoute(routeId) : nullptr;
    if (!r) return false;
    // Crew members are matched by address, so a copy of an employee is not on duty. Being assigned
    // isn't enough either: the member's pair must be the one currentCrewIdx selects, 0 for the
    // first and 1 for the second.
    const bool inCrew0 = r->pilot.get() == this || r->hostress.get() == this;
    const bool inCrew1 = r->pilot2.get() == this || r->hostress2.get() == this;
    return (inCrew0 && r->currentCrewIdx == 0) || (inCrew1 && r->currentCrewIdx == 1);
}

bool PBViewEmployee::IsCoupled() const {
    auto cfg = Cfg();
    if (!cfg || cfg->coupleId == 0 || routeId <= 0) return false;
    auto user = UserLookup::Current();
    auto r = user ? user->GetRoute(routeId) : nullptr;
    if (!r) return false;
    std::shared_ptr<PBViewEmployee> p, h;
    // The partner must sit in the same pair. With this employee as pilot and the partner as
    // hostress2, the two share a route but do not count as coupled.
    if (r->pilot.get() == this || r->hostress.get() == this) {
        p = r->pilot;
        h = r->hostress;
    } else if (r->pilot2.get() == this || r->hostress2.get() == this) {
        p = r->pilot2;
        h = r->hostress2;
    } else {
        return false;
    }
    return (p && p->characterId == cfg->coupleId) || (h && h->characterId == cfg->coupleId);
}

float PBViewEmployee::GetSkillEffectValue(int32_t effectType) const {
    auto cfg = Cfg();
    if (!cfg) return 0.0f;
    return cfg->GetSkillEffectValue(effectType, routeId);
}

// Reads the skills at level 1. When several fit the food, the last one in the list sets the
// result; they are not added up, so 0.1 followed by 0.2 gives 0.2.
float PBViewEmployee::GetFoodEffectFromSkill(int32_t foodId) const {
    auto cfg = Cfg();
    if (!cfg) return 0.0f;
    const auto& holder = GameDesignHolder::Current();
    float result = 0.0f;
    for (int32_t s : cfg->skills) {
        auto skill = holder.GetSkillConfig(s, 1);
        if (!skill || !skill->effectOk || skill->effectType != SkillEffectType::foodEffect) continue;
        const auto& list = skill->rangeList;
        bool applies = false;
        if (skill->rangeType == SkillEffectRange::foods) {
            applies = std::find(list.begin(), list.end(), foodId) != list.end();
        } else if (skill->rangeType == SkillEffectRange::foodCategory) {
            auto food = holder.GetFoodById(foodId);
            applies = food && std::find(list.begin(), list.end(), food->category) != list.end();
        }
        if (applies) result = skill->effectParam1;
    }
    return result;
}

namespace {

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

int32_t QualityOf(const PBViewEmployee& e) {
    auto cfg = e.Cfg();
    return cfg ? cfg->quality : 0;
}

// Higher first when `higherFirst`.
int Order(int32_t a, int32_t b, bool higherFirst) { return higherFirst ? Sign(b - a) : Sign(a - b); }

}  // namespace

// A negative result puts a first. The best mood band leads, and ties go to the higher quality,
// then to the higher level.
int PBViewEmployee::CompareMoodLevel(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(a.GetMoodLevel(), b.GetMoodLevel(), true)) return r;
    if (int r = Order(QualityOf(a), QualityOf(b), true)) return r;
    return Order(a.level, b.level, true);
}

// Flips the mood band alone; ties are still settled by higher quality and level, so this isn't the
// exact mirror of CompareMoodLevel.
int PBViewEmployee::CompareMoodLevelReverse(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(a.GetMoodLevel(), b.GetMoodLevel(), false)) return r;
    if (int r = Order(QualityOf(a), QualityOf(b), true)) return r;
    return Order(a.level, b.level, true);
}

// Lowest quality first, yet the higher level leads among equals.
int PBViewEmployee::CompareQuality(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(QualityOf(a), QualityOf(b), false)) return r;
    return Order(a.level, b.level, true);
}

int PBViewEmployee::CompareQualityReverse(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(QualityOf(a), QualityOf(b), true)) return r;
    return Order(a.level, b.level, true);
}

int PBViewEmployee::CompareLevel(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(a.level, b.level, false)) return r;
    return Order(QualityOf(a), QualityOf(b), true);
}

int PBViewEmployee::CompareLevelReverse(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(a.level, b.level, true)) return r;
    return Order(QualityOf(a), QualityOf(b), true);
}

// Members with a route come first, then the lower quality, then the higher level.
int PBViewEmployee::CompareStatus(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(a.routeId > 0 ? 1 : 0, b.routeId > 0 ? 1 : 0, true)) return r;
    if (int r = Order(QualityOf(a), QualityOf(b), false)) return r;
    return Order(a.level, b.level, true);
}

int PBViewEmployee::CompareStatusReverse(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(a.routeId > 0 ? 1 : 0, b.routeId > 0 ? 1 : 0, false)) return r;
    if (int r = Order(QualityOf(a), QualityOf(b), false)) return r;
    return Order(a.level, b.level, true);
}

// Puts members without a route first like CompareStatusReverse, but with the highest quality
// leading among them.
int PBViewEmployee::CompareIdle(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    if (int r = Order(a.routeId > 0 ? 1 : 0, b.routeId > 0 ? 1 : 0, false)) return r;
    if (int r = Order(QualityOf(a), QualityOf(b), true)) return r;
    return Order(a.level, b.level, true);
}

// Compares the mood points, lowest first, not the bands: 9 and 13 tie on band in CompareMoodLevel
// but are told apart here.
int PBViewEmployee::CompareMood(const PBViewEmployee& a, const PBViewEmployee& b) {
    if (a.characterId == 0) return 1;
    return Order(a.curMood, b.curMood, false);
}
