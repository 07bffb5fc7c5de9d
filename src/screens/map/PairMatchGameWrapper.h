#pragma once
// The view of the pair-match game: the time and pairs labels, the row of
// collected pictures, the time-up group and the counted final score.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class UILabel;
class Prefab;
class TweenScale;
}  // namespace engine
class pairPatternItem;

class PairMatchGameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    PairMatchGameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void Init();
    void OnGameStart();
    void OnPairDone();
    void OnGameDone();
    void OnPairPatternVFXFlyComplete(int32_t Id);
    void ShowFinalScore();
    void PendingShowResult();

    static constexpr float kTimeUpSeconds = 0.6f;
    static constexpr float kResultDelay = 2.0f;
    static constexpr float kItemSpacing = 10.0f;

    engine::Handle<engine::GameObject> topGroup, wdg_patternsGotGroup, timeUpGroup, scoreGroup;
    engine::Handle<engine::UILabel> lb_time, lb_score, lb_hint, lb_finalScore;
    // The score label's bounce at each pair, and the time-up group's.
    engine::Handle<engine::TweenScale> ts_score, ts_timeup;
    std::shared_ptr<engine::Prefab> itemTemplate;
    std::vector<engine::Handle<pairPatternItem>> allItems;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    float lastShowScore = 0.0f;
    bool bShowFinalScore = false;
};
