#pragma once
// The newbie guide. Guides and their steps come with the guide itself; until
// then no guide runs, and the widget checks the buttons make are recorded.
#include "gui/guide/NewbieGuideBlock.h"

#include <memory>
#include <string>
#include <vector>

class NewbieGuideMgr {
public:
    NewbieGuideMgr() = default;
    void Update() {}
    bool IsDoingGuide() const { return bDoingGuide || ActiveNewbieGuide != nullptr; }
    // A guided widget was touched: lets a running step advance.
    void CheckNewBieGuide(const std::string& name) { checked.push_back(name); }

    bool bEnable = false;
    bool bNewGameGuideEnable = true;
    bool bDoingGuide = false;
    int ActiveIndex = -1;
    int CurrentNewbieGuideGid = 0;
    // The running step; none while no guide runs.
    std::shared_ptr<NewbieGuideBlock> ActiveNewbieGuide;
    std::vector<std::string> checked;
};
