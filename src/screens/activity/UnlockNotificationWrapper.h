#pragma once
// The view of the unlock notice: one UnlockItem per entry of the frame's list.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UIGrid;
class UILabel;
}  // namespace engine

class UnlockNotificationWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    UnlockNotificationWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    // Detaches every entry and flies it to the main screen's personal tab.
    void PlayNewRecipeItemsFly();

    engine::Handle<engine::UIGrid> itemGrid;
    std::string itemPrefab = "Prefab/UnlockItem";
    engine::Handle<engine::UILabel> caption;
    LocalizationLabels localization;
};
