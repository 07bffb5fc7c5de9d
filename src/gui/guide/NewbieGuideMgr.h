#pragma once
// The newbie guide: the step machine that leads the player through the game's
// functions one scripted step at a time. Guides are built at boot from the
// guide table (InitNBG), started by id, passed by taps on their targets, and
// their completion is kept in the player record (NBGStatusDic).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/IntMap.h"
#include "gui/guide/NewbieGuideBlock.h"
#include "gui/guide/NewbieGuidePassType.h"

class GuideDetailConf;

class NewbieGuideMgr {
public:
    using Steps = std::vector<std::shared_ptr<NewbieGuideBlock>>;

    NewbieGuideMgr() = default;

    void InitNBG(int32_t Gid, const std::vector<std::shared_ptr<GuideDetailConf>>& detailConfs);
    void ActiveGuides(int32_t gid);
    bool IsGuideDone(int32_t gid) const;
    bool IsDoingGuide() const { return CurrentNewbieGuideList != nullptr && ActiveNewbieGuide != nullptr; }
    bool CheckNewBieGuide(const std::string& name);
    static bool CheckNewbieGuide(const std::string& name, int pType);
    bool Check2ActivateGuide(int frameId, int tabId);
    void NextStep();
    void Update();
    bool IsDongGuideOfExclusiveClick() const;
    bool IsDongGuideOfExclusiveDrag() const;

    // Operations without callers in the game, kept for the help menu's guides.
    void TryStartStep();
    bool HasNewGuide() const { return CurrentNewbieGuideList != nullptr; }
    void FinishCurrentGuide();
    void HideCurrentGuides();
    void SetTextAndModel(NewbieGuideBlock& ng, const GuideDetailConf& conf);
    void EnableColliders();
    void EnableFrameColliders(int frameId, bool enable);

    // The guide ids in the order they were built (first appearance in the table).
    std::vector<int32_t> GuideIds() const;

    int ActiveIndex = -1;
    int32_t CurrentNewbieGuideGid = 0;
    bool IsCurrentNewbieGuideDone = false;
    bool Force = false;
    int32_t NextNewbieGuideGid = 0;
    std::shared_ptr<NewbieGuideBlock> ActiveNewbieGuide;
    std::shared_ptr<Steps> CurrentNewbieGuideList;
    IntMap<std::shared_ptr<Steps>> NgDic;
    bool bEnable = true;
    bool bGuideFromUIHelp = false;
    bool bNewGameGuideEnable = true;

    // A step whose target the player cannot reach (missing, hidden, covered, off the screen, or
    // in a state that is not the active one) for this long ends its chapter, so no pause of the
    // guide holds the clock for good. Engine seconds, which run while the clock is paused.
    static constexpr float kUnreachableSeconds = 15.0f;
    // Chapters given up that way in this run; they are not started again before the next run.
    std::vector<int32_t> givenUp;

private:
    void SetCurrentGuides(int32_t gid, const std::shared_ptr<Steps>& steps);
    void ActivateGuide(int activeIndex);
    void FinishWholeGuides(int32_t gid);
    // A step that cannot go on (its scenario or target row is missing) ends its guide.
    void AbortCurrentGuide(const std::string& why);
    // Ends the running chapter without marking it done and starts the queued one.
    void EndCurrentGuide();
    // Counts how long the running step's target has been out of the player's reach.
    void WatchReach();
    float unreachableFor = 0.0f;
    friend class NewbieGuideBlock;
};
