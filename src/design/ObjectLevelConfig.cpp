/*
 * Derives the texts, sprite, atlas and scores of one object level from its row. Desc() and
 * DecorationScore() search the effect slots for kind 3, while SlotType() and SlotParam() give
 * callers such as ObjectEffectType one numbered view of the four slot pairs.
 */
#include "design/ObjectLevelConfig.h"

#include "design/DesignText.h"

std::string ObjectLevelConfig::Name() const { return DesignText::Get("objName_" + std::to_string(id)); }

std::string ObjectLevelConfig::Desc() const {
    const std::string text = DesignText::Get(desc);
    using T = DesignText;
    if (effectType == 3) return T::Format(text, {T::Num(effectParam)});
    // Must stay ahead of the next test, which also matches this row but would fill in only one
    // number.
    if (effectType == 9 && effectType2 == 3) return T::Format(text, {T::Num(effectParam), T::Num(effectParam2)});
    if (effectType2 == 3) return T::Format(text, {T::Num(effectParam2)});
    if (effectType3 == 3) return T::Format(text, {T::Num(effectParam3)});
    return text;
}

// The first slot of kind 3 decides, and amounts are not added up: kind 3 in slots 1 and 2 with 5
// and 7 gives 5. Slot 4 is not consulted, and fractions are cut off.
int32_t ObjectLevelConfig::DecorationScore() const {
    if (effectType == 3) return static_cast<int32_t>(effectParam);
    if (effectType2 == 3) return static_cast<int32_t>(effectParam2);
    if (effectType3 == 3) return effectParam3;
    return 0;
}

int32_t ObjectLevelConfig::ServiceValue() const { return effectType == 4 ? static_cast<int32_t>(effectParam) : 0; }

std::string ObjectLevelConfig::SpriteName() const {
    const std::string lv = std::to_string(level);
    switch (objectId) {
        case 10014:
        case 10015:
        case 10016:
        case 10017:
        // These five objects borrow the icons of the ids five lower: 10014 shows icon_10009 and
        // 10018 shows icon_10013.
        case 10018: return "icon_" + std::to_string(objectId - 5);
        case 11001: return "queueLine";
        case 11002: return "computer_" + lv;
        case 11003: return "plant_" + lv;
        case 11004: return "table";
        case 11005: return "cafeFood_" + lv;
        // Levels 1 and 3 share one picture, and other levels use the second.
        case 11006: return (level == 1 || level == 3) ? "toilet_1" : "toilet_2";
        case 11007: return "bookShelf";
        case 11009: return "shopShelf";
        case 11010: return "storeItem_" + lv;
        case 11011: return "security_" + lv;
        case 12001: return "props_airplane_" + lv;
        case 12002: return "props_sofa_" + lv;
        case 12006: return "props_entertainment_" + lv;
        case 13001: return "city_shopping_" + lv;
        case 13002: return "city_transport_" + lv;
        case 13003: return "city_airport_" + lv;
        case 13004: return "city_hotel_" + lv;
        case 19001: return "icon_task";
        default: return "icon_" + std::to_string(objectId);
    }
}

std::string ObjectLevelConfig::GetAtlasName() const {
    // Has to agree with SpriteName(), because a sprite is found only in the atlas that holds it.
    // Both ends of the range are included.
    return (objectId >= 11001 && objectId <= 13999) ? "Atlas/airlineItems" : "Atlas/common";
}

int32_t ObjectLevelConfig::SlotType(int32_t slot) const {
    switch (slot) {
        case 1: return effectType;
        case 2: return effectType2;
        case 3: return effectType3;
        case 4: return effectType4;
        default: return 0;
    }
}

float ObjectLevelConfig::SlotParam(int32_t slot) const {
    switch (slot) {
        case 1: return effectParam;
        case 2: return effectParam2;
        // Slots 3 and 4 are stored as integers; a float holds them exactly up to 16777216.
        case 3: return static_cast<float>(effectParam3);
        case 4: return static_cast<float>(effectParam4);
        default: return 0.0f;
    }
}
