/*
 * Keeps a character's gender, age, face and clothing numbers beside pointers to its body and hair
 * models. Awake fills the pointers and PlayAnimation uses them. The static helpers work on their
 * arguments alone and turn such numbers into clothing indexes and padded strings.
 */
#pragma once
// An older character component: body and hair models and clothing indexes.
// The airport's passengers do not use it; only the path walker plays it.
#include "engine/core/Component.h"

#include <string>

class CharacterAnimation;

class Character : public engine::Component {
public:
    struct CharacterAgeType {
        static constexpr int32_t teenager = 1, young = 2, elder = 3;
    };
    struct GenderType {
        static constexpr int32_t male = 1, female = 2;
    };
    struct FaceTexture {
        static constexpr int32_t normal = 1, satisfied = 2, bored = 3, angry = 4, sad = 5;
    };
    struct BodyMaterialIndex {
        static constexpr int32_t Body = 0, Face = 1, Cloth = 2, Eye = 3, Mouth = 4;
    };
    static constexpr int32_t maxHairType = 2;
    static constexpr int32_t maxClothType = 2;

    int32_t gender = 1;
    int32_t ageType = 2;
    std::string asset_prefix;
    int32_t currentFace = 0;
    int32_t hairID = 0;
    int32_t clothID = 0;
    // These four pointers stay null where Awake finds no such object or component, so test them
    // before use.
    engine::GameObject* bodyRenderer = nullptr;
    engine::GameObject* hairRender = nullptr;
    CharacterAnimation* bodyAnim = nullptr;
    CharacterAnimation* hairAnim = nullptr;

    void Awake() override;
    void PlayAnimation(int32_t anim);
    void SetFace(int32_t expression) {}
    static int32_t GetClothMainIndex(int32_t gender, int32_t ageType, int32_t clothType) {
        // Gender and age take one decimal digit each and the cloth type two: gender 2, age 3,
        // cloth 7 give 92307. A cloth type above 99 would spill into the age digit.
        return 90000 + 1000 * gender + 100 * ageType + clothType;
    }
    static int32_t GetClothMainIndexMin(int32_t gender, int32_t ageType) {
        // Cloth types run from 1 to 99, so gender 1 and age 2 span 91201 to 91299.
        return GetClothMainIndex(gender, ageType, 1);
    }
    static int32_t GetClothMainIndexMax(int32_t gender, int32_t ageType) {
        return GetClothMainIndex(gender, ageType, 99);
    }
    // Two digits for 0 to 9 ("07"), as many as it takes above.
    static std::string ConvertIntToString(int32_t number) {
        return number <= 9 ? std::string("0").append(std::to_string(number)) : std::to_string(number);
    }
};
