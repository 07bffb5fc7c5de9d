#pragma once
// The view of the diamond shop: its diamond-pack slots and the free-diamond button.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class IAPShopItem;

class ShopManaWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    ShopManaWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void RefreshItemPrice();
    void RefreshTodyFreeMana();
    // Today's free diamonds taken: the advert icon when an advert may play, else why not.
    static void StepFreeManaLabel(engine::UILabel* label, engine::UISprite* icon);
    // The "free" label until today's free diamonds are taken, then the advert icon; true once taken.
    static bool ShowFreeMana(engine::UILabel* label, engine::UISprite* icon);

    engine::Handle<engine::UILabel> lb_advShopGetMana;
    engine::Handle<engine::UISprite> sp_advShopGetMana;
    std::vector<engine::Handle<IAPShopItem>> diamondItems;
    LocalizationLabels lb_localizations;
};
