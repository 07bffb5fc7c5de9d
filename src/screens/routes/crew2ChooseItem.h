#pragma once
// A candidate of the route detail's crew chooser, or the empty entry that
// takes the person out of the slot.
#include <memory>

#include "engine/core/Component.h"

struct PBViewEmployee;

class crew2ChooseItem : public engine::Component {
public:
    crew2ChooseItem();
    void Initialize(std::shared_ptr<PBViewEmployee> ve);
    void OnSelected();
    void OnDeselected();
    void OnClick();

    std::shared_ptr<PBViewEmployee> data;
    bool bSelected = false;
};
