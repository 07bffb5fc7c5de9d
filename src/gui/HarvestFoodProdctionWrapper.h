#pragma once
// The harvest dialog: harvest the kitchen lines plainly, doubled by an advert
// or doubled for diamonds, over a list of what every line holds. Its doubled
// button waits for the advert: with none loaded the dialog stays and says so.
#include "gui/GameDialogWrapper.h"

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class UILabel;
}

class HarvestFoodProdctionWrapper : public GameDialogWrapper {
public:
    HarvestFoodProdctionWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    // Texts are display texts; the message comes wrapped in its colour code.
    void Initialized(const std::string& message, const std::string& caption, const std::string& strConfirm,
                     const std::string& strDouble, const std::string& strByMana, Callback onConfirm, Callback onDouble,
                     Callback onByMana);
    // One entry per kitchen line that has a food: its icon and its count.
    void ListFoods();
    void OnDouble();
    void OnUseMana() { OnThird(); }

    engine::Handle<engine::UILabel> lb_Caption, lb_Message, lb_Confirm, lb_Double, lb_manaCost;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    // The confirm callback is the dialog family's `proccessConfirm`.
    Callback proccessDouble, processDoubleByMana;
    std::string foodItemTemplate = "UI/foodItem";
    static constexpr const char* kPlacement = "doubleHarvestFood";
};
