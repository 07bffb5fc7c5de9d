/*
 * Keeps the stored state of one crew member and declares the rules worked out from it. Records are
 * handed around by shared pointer, so a mood or salary change made through one holder is seen by
 * the others. Fields passes the stored values to an archive, while the mood callbacks stay outside
 * it and belong to the running game.
 */
#pragma once
// A crew member. The route's crew slots hold the same objects as the company's list.
#include "engine/core/Containers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PeopleConfig;

struct PBViewEmployee {
    static constexpr const char* kTypeName = "PBViewEmployee";

    // 0 marks an entry without a character: the list orders test for it, and the repair of a
    // loaded record gives no name to ids of 0 or below.
    int32_t characterId = 0;
    int32_t routeId = 0;
    int32_t maxMood = 0;
    int32_t curMood = 0;
    int32_t daysLeft2Recover = 0;
    // If this is empty in a loaded employee with a positive characterId, CheckMemberParameters
    // fills it with the configured name.
    engine::Text eName;
    int32_t type = 0;
    int32_t level = 0;
    int32_t trainAddOn = 0;
    int32_t salaryAddOn = 0;

    // Not saved.
    std::vector<std::function<void()>> OnMoodLevelChange;

    // Each string is the name the archive gets for its member. A member missing here is not
    // stored.
    template <class A>
    void Fields(A& a) {
        a("characterId", characterId);
        a("routeId", routeId);
        a("maxMood", maxMood);
        a("curMood", curMood);
        a("daysLeft2Recover", daysLeft2Recover);
        a("eName", eName);
        a("type", type);
        a("level", level);
        a("trainAddOn", trainAddOn);
        a("salaryAddOn", salaryAddOn);
    }

    static std::shared_ptr<PBViewEmployee> New() { return std::make_shared<PBViewEmployee>(); }

    // Crew rules (PBViewEmployee.cpp).
    std::shared_ptr<PeopleConfig> Cfg() const;
    std::string Name() const;
    int32_t Salary() const;
    int32_t MaxMood() const;
    int32_t Safety() const;
    int32_t Charm() const;
    int32_t CoupleBonus() const;
    std::string AbilityStr() const;
    std::string AbilityStr1() const;
    int32_t GetMoodRecover() const;
    int32_t GetAddSalaryAmount() const;
    bool IsMaxSalary() const;
    bool IsMaxLevel() const;
    int32_t TrainBook4NextLevel() const;
    // Worked out from the salary at the moment of the call: 200 gives 1000.
    int32_t Bonus4Now() const { return 5 * Salary(); }
    // 3 above 14, 2 from 8, 1 from 2, else 0.
    int32_t GetMoodLevel() const;
    static int32_t MoodLevelOf(int32_t mood);
    float GetMoodEffectCoef() const;
    void ChangeMood(int32_t delta);
    // Moves the stored cap alone: curMood stays as it was and no mood callback is raised here.
    void IncreaseMaxMood(int32_t delta) { maxMood += delta; }
    void ChangeSalary(int32_t delta) { salaryAddOn += delta; }
    void LevelUp();
    bool IsOnDuty() const;
    bool IsCoupled() const;
    float GetSkillEffectValue(int32_t effectType) const;
    float GetFoodEffectFromSkill(int32_t foodId) const;

    // Orders of the staff lists: -1, 0 or 1; 1 whenever a's characterId is 0.
    static int CompareMoodLevel(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareMoodLevelReverse(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareQuality(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareQualityReverse(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareLevel(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareLevelReverse(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareStatus(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareStatusReverse(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareIdle(const PBViewEmployee& a, const PBViewEmployee& b);
    static int CompareMood(const PBViewEmployee& a, const PBViewEmployee& b);

private:
    void RaiseMoodLevelChange();
};
