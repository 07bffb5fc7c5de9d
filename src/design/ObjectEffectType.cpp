/*
 * Turns an effect slot of a facility level into coloured text for display. The slot's kind selects
 * both the name, through a text key, and the way its number is written. GetEffectValue() shows a
 * plain value when there is no next level, and otherwise the current value followed by the
 * highlighted change.
 */
#include "design/ObjectEffectType.h"

#include <fmt/format.h>

#include "design/DesignText.h"
#include "design/GameConfig.h"
#include "design/ObjectLevelConfig.h"

std::string ObjectEffectType::EffectNameKey(int32_t kind) {
    switch (kind) {
        case 1: return "queueCount";
        case 2: return "secPerPassenger";
        case 3: return "decoration";
        case 4: return "service";
        case 5: return "chairCount";
        case 6: return "possiblePassengers";
        case 7: return "ticketPrice";
        case 8: return "fuelCost";
        case 10: return "investIncome";
        case 21: return "cafe_table";
        case 22: return "cafe_dish";
        case 23: return "toilet_cubic";
        case 24: return "bookStore_shelf";
        case 25: return "bookStore_book";
        case 26: return "shop_shelf";
        case 27: return "shop_good";
        case 31: return "airplaneRequirement";
        default: return std::string();
    }
}

std::string ObjectEffectType::GetEffectName(int32_t kind) {
    const std::string key = EffectNameKey(kind);
    // A kind without a key skips the text lookup and gets an empty name.
    return key.empty() ? std::string() : DesignText::Get(key);
}

namespace {
// Kinds 1, 3 to 8, 21 to 27 and 31 show a plain amount.
bool IsAmountKind(int32_t k) { return k == 1 || (k >= 3 && k <= 8) || (k >= 21 && k <= 27) || k == 31; }
}  // namespace

std::string ObjectEffectType::GetEffectValue(const ObjectLevelConfig* curLevel, const ObjectLevelConfig* nextLevel,
                                             float facilityServiceTime, int32_t slot) {
    if (!curLevel && !nextLevel) return std::string();
    int32_t kind = curLevel ? curLevel->SlotType(slot) : nextLevel->SlotType(slot);
    // The next level's kind wins when both are given, since the text describes the upgrade.
    if (nextLevel) kind = nextLevel->SlotType(slot);
    const std::string& H = GameConfig::highLightColorCode;
    const std::string N = GetEffectName(kind);
    // No current level counts as 0, so the whole parameter of the next level shows as the gain.
    const float v = curLevel ? curLevel->SlotParam(slot) : 0.0f;
    const std::string tail = "[-] " + N + "[-]";
    if (!nextLevel) {
        if (kind == waitTime) return H + DesignText::Num(facilityServiceTime) + tail;
        if (kind == investIncome) return H + "+" + DesignText::Num(v) + tail;
        // The fraction is cut off, not rounded: 6.8 shows as 6.
        if (IsAmountKind(kind)) return H + std::to_string(static_cast<int32_t>(v)) + tail;
        return std::string();
    }
    // For an amount kind going from 6 to 8, d is 2: the 6 stays plain and +2 is highlighted.
    const float d = nextLevel->SlotParam(slot) - v;
    // The slot holds a reduction, so its growth is shown after a minus sign. A growth of 0.5 reads
    // as the service time followed by -0.5.
    if (kind == waitTime) return DesignText::Num(facilityServiceTime) + H + "-" + fmt::format("{:.1f}", d) + tail;
    // A fall reads as its own sign: "6-1", never "6+-1".
    if (IsAmountKind(kind) || kind == investIncome)
        return std::to_string(static_cast<int32_t>(v)) + H + (d < 0.0f ? "" : "+") + DesignText::Num(d) + tail;
    return std::string();
}
