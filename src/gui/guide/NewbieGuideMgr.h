#pragma once
// The newbie guide. Guides and their steps come with the GUI framework.
class NewbieGuideMgr {
public:
    NewbieGuideMgr() = default;
    void Update() {}
    bool IsDoingGuide() const { return false; }

    bool bEnable = false;
    bool bNewGameGuideEnable = true;
};
