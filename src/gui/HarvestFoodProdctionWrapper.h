#pragma once
// The harvest dialog: harvest the kitchen lines plainly, doubled by an advert
// or doubled for diamonds, over a list of what every line holds. Its doubled
// button waits for the advert: with none loaded the dialog stays and says so.
#include "gui/GameDialogWrapper.h"

#include <string>

class HarvestFoodProdctionWrapper : public GameDialogWrapper {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    // One entry per kitchen line that has a food: its icon and its count.
    void ListFoods();

    std::string foodItemTemplate = "UI/foodItem";
    static constexpr const char* kPlacement = "doubleHarvestFood";

protected:
    void Press(Callback& cb) override;
};
