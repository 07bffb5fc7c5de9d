#pragma once
// An upgradable item of a route or a facility: its icon, name and level; a tap
// selects it among its siblings and sends its message with the item's type.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

class ObjectLevelConfig;

class ChildObjItem : public engine::Component {
public:
    ChildObjItem();
    void ReadProps(const engine::PropertyBag& p) override;

    void Initialize(int32_t type, int32_t level, bool bShowLevel = true);
    // The same for the idx-th entry of a list: its appear tween waits idx x 0.1 s, so a list's
    // entries come in one after another.
    void Initialize(int32_t type, int32_t level, int32_t idx, bool bShowLevel);
    void RefreshUI();
    void OnSelected();
    void OnDeselected();
    // One level up, after an upgrade.
    void OnUpgraded();
    void OnClick();

    std::string msgName;
    int32_t objType = 0;
    int32_t objLevel = 0;
    bool bSelected = false;
    std::shared_ptr<ObjectLevelConfig> cfg;
};
