#pragma once
// The view of the facility detail screen: the facility, its served routes and its parts.
#include "gui/ViewNames.h"
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ChildObjItem;

class ObjDetailWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    ObjDetailWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Init();
    void SelectChild(int32_t type);

    std::vector<ChildObjItem*> allChildrenItem;
    int32_t upgradePrice = -1;
    // The templates of a part entry and of a served route's line.
    std::string childrenPrefab = "Prefab/routes/childObjItem";
    std::string paramItemPrefab = "Prefab/routes/paramItem";

private:
    ChildObjItem* Entry(int32_t type) const;
    void RefreshPrice();
};
