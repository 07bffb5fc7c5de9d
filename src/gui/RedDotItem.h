#pragma once
// The red badge on a button: bound in its template ("dataSrc") to one kind of
// player data, shown while that data calls for attention. Its label is the
// child "lb_number" (or a label on the badge itself).
#include "engine/core/Component.h"

namespace engine {
class UILabel;
}

class RedDotItem : public engine::Component {
public:
    enum class DataType {
        PassengerMsg = 0,
        NewAirline = 1,
        NewDishLearned = 2,
        NewFood = 3,
        FoodStorage = 4,
        FoodProduction = 5,
        SignIn = 6,
        staffMood = 7,
        freeMana = 8,
        settingNotice = 9,
        newMail = 10,
        commerisial1Task = 11,
        commerisial2Task = 12,
        ad4Elite = 13,
        freeManaAndAd4Elite = 14,
    };

    RedDotItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override { RefreshNumber(0); }

    // `data`: a food id for the food-storage kind, else 0.
    void RefreshNumber(int data);
    void OnRead();
    // The count the badge's kind calls for now (0 hides it).
    int Count(int data) const;

    engine::UILabel* lb_number = nullptr;
    DataType dataSrc = DataType::PassengerMsg;
};
